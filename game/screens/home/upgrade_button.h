#pragma once
// UpgradeButton: buys the next upgrade of one type on the home screen, with
// cash when the saved cash reaches its price, else behind a rewarded video
// when one is ready, else not at all. Its animator shows the state (triggers
// "money", "video", "unavailable"); `price` and `level` show the next
// upgrade's price and number. Every frame it follows the cash and the video;
// a click decides the state again from the cash of that moment, so nothing
// is bought below its price even when the cash dropped since the last frame.
// The idle-earnings button hides itself when idle earnings are switched off.

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/save/upgrade_type.h"
#include "game/framework/core/value_assets.h"

template <>
struct engine::EnumNames<UpgradeType> {
  static EnumInfo Make() { return {{{"IDLE_EARNINGS", 0}, {"START_MONEY", 1}}}; }
};

class UpgradeButton final : public engine::Component {
 public:
  enum class ButtonState { CAN_BUY_WITH_CASH = 0, CAN_WATCH_RV = 1, CANT_BUY = 2 };

  static void Describe(engine::TypeBuilder<UpgradeButton>& t);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void OnButtonClicked();
  ButtonState CurrentState() const { return currentState; }

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Text> level;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Button> button;
  UpgradeType upgradeType = UpgradeType::START_MONEY;
  std::string rvPlacement;
  std::shared_ptr<PelkoBase::IntValue> upgradeBought;  // optional: notified with -1 after each upgrade

 private:
  void UpdateVisuals();
  ButtonState GetCorrectState() const;
  void GoToState(ButtonState state);
  void Buy(bool paidWithCash);
  void RewardSuccess();
  void RewardFail();

  ButtonState currentState = ButtonState::CANT_BUY;
  bool initialized = false;
  int cachedPrice = 0;
};
