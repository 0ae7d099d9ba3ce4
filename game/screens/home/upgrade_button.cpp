/*
 * Keeps one upgrade button in step with the save and the ads service and carries out its purchase.
 * Update computes the state afresh, and a difference from currentState leads through UpdateVisuals
 * to GoToState, which fires the animator trigger. A click either buys at once or starts a rewarded
 * video whose callbacks end in Buy or in a plain redraw. cachedPrice links these paths:
 * GetCorrectState compares the cash with it, so UpdateVisuals and OnButtonClicked reload it first.
 */
#include "game/screens/home/upgrade_button.h"

#include <fmt/format.h>

#include "game/app/config/remote_config.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/services/game_services.h"
#include "game/presentation/haptics/haptic_manager.h"
#include "game/screens/screen_buttons.h"

void UpgradeButton::Describe(engine::TypeBuilder<UpgradeButton>& t) {
  t.Field<&UpgradeButton::animator>("animator");
  t.Field<&UpgradeButton::level>("level");
  t.Field<&UpgradeButton::price>("price");
  t.Field<&UpgradeButton::button>("button");
  t.Field<&UpgradeButton::upgradeType>("upgradeType");
  t.Field<&UpgradeButton::rvPlacement>("rvPlacement");
  t.Field<&UpgradeButton::upgradeBought>("upgradeBought");
}

void UpgradeButton::Awake() { BindButton(button, this, &UpgradeButton::OnButtonClicked); }

void UpgradeButton::OnEnable() {
  // Does nothing until Start has run; later enables redraw what may have changed in the save while
  // the button was inactive.
  if (initialized) UpdateVisuals();
}

void UpgradeButton::Start() {
  initialized = true;
  UpdateVisuals();
  if (upgradeType == UpgradeType::IDLE_EARNINGS && !RemoteConfig::Of(GetRuntime()).UseIdleEarnings())
    Owner().SetActive(false);
}

void UpgradeButton::Update() {
  const ButtonState state = GetCorrectState();
  if (state == currentState) return;
  currentState = state;
  UpdateVisuals();
}

void UpgradeButton::UpdateVisuals() {
  const SaveGameManager* save = SaveGameManager::Instance();
  if (!save) return;
  cachedPrice = save->GetUpgradePrice(upgradeType);
  if (price) price->SetText(std::to_string(cachedPrice));
  // The label numbers the next upgrade, not the last one bought: with 3 bought it reads 4.
  if (level) level->SetText(fmt::format("{0}", save->GetUpgradesBought(upgradeType) + 1));
  GoToState(GetCorrectState());
}

UpgradeButton::ButtonState UpgradeButton::GetCorrectState() const {
  const SaveGameManager* save = SaveGameManager::Instance();
  // Cash is tested first, so the ads service is asked only when cash falls short. At a price of
  // 100, a cash of 100 buys, while 99 goes on to the video check.
  if (save && save->Cash() >= cachedPrice) return ButtonState::CAN_BUY_WITH_CASH;
  PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads();
  return ads && ads->IsRewardedVideoReady() ? ButtonState::CAN_WATCH_RV : ButtonState::CANT_BUY;
}

// UpdateVisuals calls this even when the state is unchanged, so the trigger and the video
// suggestion can repeat for the same state.
void UpgradeButton::GoToState(ButtonState state) {
  currentState = state;
  switch (state) {
    case ButtonState::CAN_BUY_WITH_CASH:
      if (animator) animator->SetTrigger("money");
      break;
    case ButtonState::CAN_WATCH_RV:
      if (animator) animator->SetTrigger("video");
      if (PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads()) ads->SuggestRewardedVideo(rvPlacement);
      break;
    case ButtonState::CANT_BUY:
      if (animator) animator->SetTrigger("unavailable");
      break;
  }
}

// The state is decided again here: the one shown may be a frame old, and the
// cash may have dropped below the price since.
void UpgradeButton::OnButtonClicked() {
  SaveGameManager* save = SaveGameManager::Instance();
  if (!save) return;
  // Must come before GetCorrectState, which reads cachedPrice and not the save's price.
  cachedPrice = save->GetUpgradePrice(upgradeType);
  const ButtonState state = GetCorrectState();
  if (state != currentState) GoToState(state);
  if (state == ButtonState::CAN_BUY_WITH_CASH) {
    Buy(true);
    return;
  }
  PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads();
  if (state != ButtonState::CAN_WATCH_RV || !ads) return;
  // The video ends later, when the button may already be destroyed; the callbacks test this
  // reference before using it.
  engine::Ref<UpgradeButton> self(this);
  ads->ShowRewardVideo(
      rvPlacement,
      [self] {
        if (self) self->RewardSuccess();
      },
      [self] {
        if (self) self->RewardFail();
      });
}

void UpgradeButton::Buy(bool paidWithCash) {
  HapticManager::PlayHaptic(HapticManager::HapticType::MEDIUM);
  if (SaveGameManager* save = SaveGameManager::Instance()) save->BuyUpgrade(upgradeType, paidWithCash);
  // Runs after BuyUpgrade, so the price, level and state are those that follow the purchase.
  UpdateVisuals();
  if (upgradeBought) upgradeBought->SetAndInvoke(-1);
}

void UpgradeButton::RewardSuccess() { Buy(false); }

void UpgradeButton::RewardFail() { UpdateVisuals(); }
