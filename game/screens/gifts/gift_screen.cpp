/*
 * Runs one showing of a gift, from the closed box to the reward. A derived screen calls
 * ResetOffer, then either opens the box directly or goes through OfferVideo and PlayOpenVideo.
 * OpenBox only starts the animation and the glow; OnGiftOpened later picks and grants the reward.
 * rewardedItem carries the choice on to TakeReward, which decides between closing and showing the
 * island. waitingForVideo_ and suggested_ keep Update from interfering while a video plays and
 * from reporting an offer every frame.
 */
#include "game/screens/gifts/gift_screen.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/ui/set_active.h"
#include "game/framework/utils/seeded_random.h"
#include "game/meta/items/shown_island.h"
#include "game/screens/end_flow/multipliers/rewarded_video.h"

namespace {

/// A uniform index in [0, count) from a generator of the gift's own, seeded by the device clock, so
/// a gift never moves the game's shared generator (the run's draws stay those of --seed).
int RandomIndex(engine::Runtime& runtime, int count) {
  const auto millis = runtime.GetDeviceClock().Now().utc.time_since_epoch().count();
  // The remainder is at most 2147483646, so the clock count fits an int before the cast.
  PelkoBase::SeededRandom random(static_cast<int>(millis % 2147483647));
  return random.Next(0, count);
}

}  // namespace

void GiftScreen::Describe(engine::TypeBuilder<GiftScreen>& t) {
  t.Field<&GiftScreen::background>("background");
  t.Field<&GiftScreen::titleRoot>("titleRoot");
  t.Field<&GiftScreen::starFx>("starFx");
  t.Field<&GiftScreen::levelUpFx>("levelUpFx");
  t.Field<&GiftScreen::rotateFx>("rotateFx");
  t.Field<&GiftScreen::gift>("gift");
  t.Field<&GiftScreen::getButton>("getButton");
  t.Field<&GiftScreen::rvOpenButton>("rvOpenButton");
  t.Field<&GiftScreen::noThanks>("noThanks");
  t.Field<&GiftScreen::continueBtn>("continueBtn");
  t.Field<&GiftScreen::giftAnimator>("giftAnimator");
  t.Field<&GiftScreen::rewardRoot>("rewardRoot");
  t.Field<&GiftScreen::rewardIconRoot>("rewardIconRoot");
  t.Field<&GiftScreen::amount>("amount");
  t.Field<&GiftScreen::rvPlacement>("rvPlacement");
  t.Method<&GiftScreen::OnGiftOpened>("OnGiftOpened");
  t.Method<&GiftScreen::Close>("Close");
}

void GiftScreen::Update() {
  // The video button follows the video's readiness while the box is offered.
  if (!rvOpenButton || waitingForVideo_ || !rvOpenButton->Owner().ActiveSelf()) return;
  const bool ready = RewardedVideoReady(GetRuntime());
  rvOpenButton->SetInteractable(ready);
  if (ready && !suggested_) {
    // Set before the ads service is looked up, so without a service the offer still counts as
    // suggested and is not tried again each frame.
    suggested_ = true;
    if (PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads()) ads->SuggestRewardedVideo(rvPlacement);
  }
}

// Leaves rvOpenButton and noThanks untouched: whoever starts the showing sets them, the first
// through OfferVideo.
void GiftScreen::ResetOffer() {
  rewardedItem = nullptr;
  waitingForVideo_ = false;
  suggested_ = false;
  SetActive(titleRoot, true);
  if (background) background->SetEnabled(true);
  Owner().SetActive(true);
  if (engine::SceneObject* holder = GiftHolder()) holder->SetActive(true);
  // Also kills a glow tween still running from an earlier showing, which would otherwise light the
  // closed box.
  if (gift) gift->Highlight(false, 0.0f);
  if (giftAnimator) giftAnimator->SetBool(OPEN_PARAMETER, false);
  SetActive(starFx, true);
  SetActive(levelUpFx, true);
  SetActive(rotateFx, true);
  SetActive(rewardRoot, false);
  SetActive(amount, false);
  SetActive(getButton, false);
  SetActive(continueBtn, false);
}

void GiftScreen::OfferVideo() {
  SetActive(rvOpenButton, true);
  // Sets the button's pressable state at once instead of leaving the old one until the next frame.
  // It has no effect while waitingForVideo_ is set.
  Update();
}

void GiftScreen::PlayOpenVideo() {
  SetActive(noThanks, false);
  if (rvOpenButton) rvOpenButton->SetInteractable(false);
  waitingForVideo_ = true;
  ShowRewardedVideoFor(*this, rvPlacement, &GiftScreen::OnOpenVideoWatched, &GiftScreen::OnOpenVideoFailed);
}

void GiftScreen::OnOpenVideoFailed() {
  // Both flags are cleared before OfferVideo, because its Update call returns early while a video
  // is awaited. With suggested_ cleared, a video that is ready again is reported again.
  waitingForVideo_ = false;
  suggested_ = false;
  OfferVideo();
  SetActive(noThanks, true);
}

void GiftScreen::OpenBox() {
  waitingForVideo_ = false;
  if (giftAnimator) giftAnimator->SetBool(OPEN_PARAMETER, true);
  if (gift) gift->Highlight(true, 1.0f);
}

void GiftScreen::OnGiftOpened() {
  // Turned off again so that the animator does not keep the open request for the next showing.
  if (giftAnimator) giftAnimator->SetBool(OPEN_PARAMETER, false);
  if (engine::SceneObject* holder = GiftHolder()) holder->SetActive(false);
  SetActive(rewardRoot, true);
  SaveGameManager* save = SaveGameManager::Instance();
  const MetaData* catalogue = save ? save->metaData.get() : nullptr;
  if (catalogue && catalogue->HasLockedItems(*save)) {
    const MetaData::Items items = catalogue->GetPurchasableItems(*save);
    // Locked items may remain while none is purchasable; the gift then falls through to money, and
    // RandomIndex is not called with a count of 0.
    if (!items.empty()) {
      RewardBuyableItem(items[RandomIndex(GetRuntime(), static_cast<int>(items.size()))]);
      SetActive(getButton, true);
      return;
    }
  }
  RewardMoney();
  SetActive(getButton, true);
}

void GiftScreen::RewardBuyableItem(const std::shared_ptr<BuyableItem>& item) {
  if (!item) return;
  SetRewardIcon(item->Icon(), 1.0f);
  SaveGameManager* save = SaveGameManager::Instance();
  if (save && save->metaData) save->metaData->UnlockItem(item, *save);
  // This is what sends TakeReward to the island; after RewardMoney it is still null from
  // ResetOffer.
  rewardedItem = item;
}

void GiftScreen::RewardMoney() {
  SaveGameManager* save = SaveGameManager::Instance();
  const MetaData* catalogue = save ? save->metaData.get() : nullptr;
  if (!catalogue) {
    engine::Log::Error("[{}]: no saved game with a catalogue; the gift gives nothing", Owner().Name());
    return;
  }
  SetRewardIcon(catalogue->GiftMoneyIcon(), catalogue->GiftMoneyIconScaleFactor());
  if (amount) {
    amount->text = std::to_string(catalogue->GiftMoneyAmount());
    amount->Owner().SetActive(true);
  }
  // The money is added before the save is written, so the written save contains it.
  save->MoneyCollected(catalogue->GiftMoneyAmount());
  save->SaveAndSync();
}

void GiftScreen::SetRewardIcon(const engine::SceneObject* icon, float scale) {
  if (!rewardIconRoot) return;
  engine::Runtime& runtime = GetRuntime();
  // The previous icon goes first, so repeated showings do not stack icons under the root. A null
  // icon leaves the root empty.
  for (const auto& child : rewardIconRoot->Children()) runtime.Destroy(*child);
  if (!icon) return;
  engine::SceneObject& shown = runtime.Instantiate(*icon, {.parent = rewardIconRoot.Get()});
  engine::Transform& transform = shown.GetTransform();
  // Multiplies the authored scale instead of replacing it: a prefab at 2 with a factor of 0.5
  // shows at 1.
  transform.SetLocalScale(transform.LocalScale() * scale);
}

bool GiftScreen::TakeReward() {
  // The island is looked up only for an item, so money always takes the return below and closes
  // the screen.
  IslandFocus* island = rewardedItem ? ShownIsland::Of(GetRuntime()).Get() : nullptr;
  if (!island) return true;
  island->Focus(true, *rewardedItem);
  SetActive(getButton, false);
  if (background) background->SetEnabled(false);
  SetActive(titleRoot, false);
  SetActive(rewardRoot, false);
  SetActive(starFx, false);
  SetActive(levelUpFx, false);
  SetActive(rotateFx, false);
  // The screen's object stays active here because the routine runs on it and still has to show the
  // continue button.
  engine::StartRoutine(*this, ShowContinueLater());
  return false;
}

engine::Routine GiftScreen::ShowContinueLater() {
  co_await engine::WaitForSeconds(CONTINUE_DELAY);
  SetActive(continueBtn, true);
}

void GiftScreen::Close() {
  SetActive(noThanks, false);
  Owner().SetActive(false);
}
