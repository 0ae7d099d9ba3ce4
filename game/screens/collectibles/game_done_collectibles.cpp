/*
 * Plays the collectible step as a timed bar fill followed by one answer from the player. RunFlow
 * reads the level and the pair being unlocked from the save, builds a tween sequence and returns;
 * the end of the sequence calls OnFilled, which shows the buttons that fit the fill reached. The
 * answers lead to isDone, at once or after the rewarded video, and the caller polls IsDone to move
 * on. RunFlow clears that flag, so it has to run before the caller starts to wait.
 */
#include "game/screens/collectibles/game_done_collectibles.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/tween/tweens.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/services/game_services.h"
#include "game/framework/ui/set_active.h"
#include "game/screens/collectibles/collectible_progress.h"
#include "game/screens/end_flow/multipliers/rewarded_video.h"
#include "game/screens/screen_buttons.h"

namespace {

constexpr const char* UNLOCK = "unlock";

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

}  // namespace

void GameDoneCollectibles::Describe(engine::TypeBuilder<GameDoneCollectibles>& t) {
  t.Field<&GameDoneCollectibles::fillPercent>("fillPercent");
  t.Field<&GameDoneCollectibles::fill>("fill");
  t.Field<&GameDoneCollectibles::claimBtn>("claimBtn");
  t.Field<&GameDoneCollectibles::nothanksBtn>("nothanksBtn");
  t.Field<&GameDoneCollectibles::continueBtn>("continueBtn");
  t.Field<&GameDoneCollectibles::collectibles>("collectibles");
}

void GameDoneCollectibles::Awake() {
  BindButton(claimBtn, this, &GameDoneCollectibles::OnClaimClicked);
  BindButton(nothanksBtn, this, &GameDoneCollectibles::OnNothanksClicked);
  BindButton(continueBtn, this, &GameDoneCollectibles::OnContinueClicked);
}

void GameDoneCollectibles::RunFlow() {
  isDone = false;
  // No button shows while the bar moves; OnFilled brings back the ones that apply.
  for (const engine::Ref<engine::Button>* button : {&claimBtn, &nothanksBtn, &continueBtn}) SetActive(*button, false);

  const SaveGameManager* save = SaveGameManager::Instance();
  const int level = save ? save->CurrentLevel() : 1;
  const int unlocking = save ? save->UnlockingIndex() : -1;
  // Pairs count from 1 and the vector from 0. With unlocking at 2 only collectibles[1] is shown;
  // with -1, when there is no save, none is.
  for (int k = 1; k <= static_cast<int>(collectibles.size()); ++k) {
    if (engine::Animator* display = collectibles[static_cast<std::size_t>(k - 1)].Get())
      display->Owner().SetActive(k == unlocking);
  }

  const CollectibleProgress::Fill progress = CollectibleProgress::ForLevel(level);
  // Level 5 belongs to the bar that began after level 3, so it runs from 1/5 to 2/5 and the label
  // goes from 20% to 40%.
  if (fill) fill->SetFillAmount(std::clamp(progress.start, 0.0f, 1.0f));
  SetLabel(progress.start);

  engine::Tweens& tweens = engine::Tweens::Of(GetRuntime());
  // A second run drops the sequence of the first, so that two of them do not drive the same bar.
  tweens.Kill(fillSequence);
  const float end = progress.end;
  engine::SequenceBuilder sequence =
      tweens.Sequence({.target = this, .onComplete = [this, end, unlocking] { OnFilled(end, unlocking); }});
  sequence.AppendInterval(BEFORE_FILL);
  sequence.Append(tweens.To<float>([this] { return fill ? fill->fillAmount : 0.0f; },
                                   [this](float amount) {
                                     if (fill) fill->SetFillAmount(amount);
                                   },
                                   end, FILL, {.target = this}));
  // Inserted at BEFORE_FILL, where the appended fill tween starts too, so label and bar move
  // together.
  sequence.Insert(BEFORE_FILL, tweens.Value<float>(progress.start, end, FILL, [this](float value) { SetLabel(value); },
                                                   {.target = this}));
  // A partial fill completes at 0.2 + 0.3 + 0.1 = 0.6 seconds, a full one at 0.5.
  if (end < 1.0f) sequence.AppendInterval(AFTER_PARTIAL_FILL);
  fillSequence = sequence.Handle();
}

void GameDoneCollectibles::SetLabel(float value) {
  if (fillPercent) fillPercent->SetText(fmt::format("{0}%", CollectibleProgress::Percent(value)));
}

void GameDoneCollectibles::OnFilled(float end, int unlocking) {
  if (end < 1.0f) {
    SetActive(continueBtn, true);
    return;
  }
  // Keeps the -1 of a missing save, or an index past the list, from reaching outside the vector.
  if (unlocking >= 1 && unlocking <= static_cast<int>(collectibles.size())) {
    if (engine::Animator* display = collectibles[static_cast<std::size_t>(unlocking - 1)].Get())
      display->SetTrigger(UNLOCK);
  }
  // Read once, so the state of the claim button and the suggestion to the ads service agree.
  // Without a ready video the claim button is shown but cannot be pressed.
  const bool videoReady = RewardedVideoReady(GetRuntime());
  SetActive(claimBtn, true);
  SetInteractable(claimBtn, videoReady);
  SetActive(nothanksBtn, true);
  SetInteractable(nothanksBtn, true);
  if (PelkoBase::PelkoAds* ads = videoReady ? GameServices::Of(GetRuntime()).Ads() : nullptr)
    ads->SuggestRewardedVideo(RV_PLACEMENT);
}

void GameDoneCollectibles::OnClaimClicked() {
  SetInteractable(claimBtn, false);
  SetInteractable(nothanksBtn, false);
  ShowRewardedVideoFor(*this, RV_PLACEMENT, &GameDoneCollectibles::ClaimSuccess,
                       &GameDoneCollectibles::OnNothanksClicked);  // a failed video declines
}

void GameDoneCollectibles::ClaimSuccess() {
  if (SaveGameManager* save = SaveGameManager::Instance()) save->UnlockCollectibles();
  isDone = true;
}

void GameDoneCollectibles::OnNothanksClicked() {
  if (SaveGameManager* save = SaveGameManager::Instance()) save->FindNextCollectibleToUnlock();
  isDone = true;
}
