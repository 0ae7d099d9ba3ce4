/*
 * Turns the save data, the remote switch and the side's shared value into one look, which
 * UpdateState works out from scratch on each call. A click on an unlocked button does not draw the
 * selection itself: it writes the index to the shared value, and the notification returns through
 * OnCollectibleChanged to each button following that value. Awake has to come before Init, or the
 * first UpdateState finds neither animator nor button to set.
 */
#include "game/screens/collectibles/collectible_button.h"

#include <utility>

#include "game/app/config/remote_config.h"
#include "game/app/save/save_game_manager.h"
#include "game/screens/end_flow/multipliers/rewarded_video.h"
#include "game/screens/screen_buttons.h"

namespace {
constexpr const char* NORMAL = "Normal";
constexpr const char* SELECTED = "Selected";
constexpr const char* DISABLED = "Disabled";
}  // namespace

void CollectibleButton::Describe(engine::TypeBuilder<CollectibleButton>& t) {
  t.Field<&CollectibleButton::rvOverlay>("rvOverlay");
  t.Field<&CollectibleButton::currentCollectible>("currentCollectible");
  t.Field<&CollectibleButton::index>("index");
  t.Field<&CollectibleButton::collectType>("collectType");
}

void CollectibleButton::Awake() {
  animator = engine::Ref<engine::Animator>(Owner().GetComponent<engine::Animator>());
  button = engine::Ref<engine::Button>(Owner().GetComponent<engine::Button>());
  BindButton(button, this, &CollectibleButton::OnButtonClicked);
}

void CollectibleButton::Init(CollectType type, std::shared_ptr<PelkoBase::IntValue> value, int pairIndex) {
  collectType = type;
  currentCollectible = std::move(value);
  index = pairIndex;
  if (currentCollectible)
    followValue = currentCollectible->Connect(
        PelkoBase::IntValue::ValueListener::Bind(this, &CollectibleButton::OnCollectibleChanged));
  // Called directly, because OnCollectibleChanged would skip the update while the object is
  // inactive.
  UpdateState();
}

void CollectibleButton::UpdateState() {
  const bool unlocked = IsUnlocked();
  // Requires a locked look, so the badge and "Selected" cannot appear together.
  const bool forVideo = !unlocked && RemoteConfig::Of(GetRuntime()).UseSkinShopRv() && IsDiscovered();
  if (button) button->SetInteractable(unlocked || forVideo);
  if (rvOverlay) rvOverlay->SetActive(forVideo);
  if (unlocked) {
    Play(currentCollectible && currentCollectible->Value() == index ? SELECTED : NORMAL);
  } else {
    Play(forVideo ? NORMAL : DISABLED);
  }
}

void CollectibleButton::OnButtonClicked() {
  if (IsUnlocked()) {
    if (currentCollectible) currentCollectible->SetAndInvoke(index);
  } else if (IsDiscovered()) {
    UnlockWithRv();
  }
}

bool CollectibleButton::IsUnlocked() const {
  const SaveGameManager* save = SaveGameManager::Instance();
  if (!save) return false;
  return collectType == CollectType::Negative ? save->IsNegativeCollectibleUnlocked(index)
                                              : save->IsPositiveCollectibleUnlocked(index);
}

bool CollectibleButton::IsDiscovered() const {
  const SaveGameManager* save = SaveGameManager::Instance();
  // Discovery is kept per pair while unlocking is kept per side, so one pair can be unlocked as
  // positive and still be offered for a video as negative.
  return save && save->IsCollectiblePairDiscovered(index);
}

void CollectibleButton::UnlockWithRv() {
  ShowRewardedVideoFor(*this, RV_PLACEMENT, &CollectibleButton::RewardSuccess, &CollectibleButton::RewardFail);
}

void CollectibleButton::RewardSuccess() {
  SaveGameManager* save = SaveGameManager::Instance();
  if (!save) return;
  if (collectType == CollectType::Negative) {
    save->UnlockNegativeCollectible(index);
  } else {
    save->UnlockPositiveCollectible(index);
  }
  // The unlock has to come first: this call makes the button redraw, and IsUnlocked must already
  // be true for it to show "Selected".
  if (currentCollectible) currentCollectible->SetAndInvoke(index);
}

void CollectibleButton::OnCollectibleChanged(int /*value*/) {
  // A change missed while hidden is made good by the UpdateState calls in
  // CollectibleOverlay::Show.
  if (Owner().ActiveInHierarchy()) UpdateState();
}

void CollectibleButton::GoToNormal() {
  Play(NORMAL);
  if (animator) animator->Advance(NORMAL_SETTLE);
}

void CollectibleButton::Play(const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}
