#pragma once
// CollectibleButton: one pair's look on one side (positive or negative) in the
// collectible overlay. Unlocked: it selects that look as the side's collectible
// in use ("Selected" while it is, else "Normal"). Locked but offered before
// (discovered) with the remote switch UseSkinShopRv on: it shows the video
// badge and unlocks the look on its side behind the rewarded video
// "CollectibleShop". Otherwise it is disabled ("Disabled").
//
// It follows the side's collectible value from Init on and refreshes while
// it is shown, so selecting one button moves "Selected" on its whole side.

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/framework/core/value_assets.h"

class CollectibleButton final : public engine::Component {
 public:
  enum class CollectType { Positive = 0, Negative = 1 };

  static constexpr const char* RV_PLACEMENT = "CollectibleShop";
  /// Seconds the animator is advanced at once by GoToNormal.
  static constexpr float NORMAL_SETTLE = 0.2f;

  static void Describe(engine::TypeBuilder<CollectibleButton>& t);

  /// Takes the animator and the button of its own object; the click calls OnButtonClicked.
  void Awake() override;

  /// Stands for pair `index` on side `type`, following `value` (the side's collectible in use).
  void Init(CollectType type, std::shared_ptr<PelkoBase::IntValue> value, int index);
  void UpdateState();
  /// Unlocked: publishes this pair as the side's collectible in use; locked but discovered: UnlockWithRv.
  void OnButtonClicked();
  bool IsUnlocked() const;
  bool IsDiscovered() const;
  /// A watched "CollectibleShop" video unlocks the pair on this side and puts it in use; a failed one changes nothing.
  void UnlockWithRv();
  void OnCollectibleChanged(int value);
  /// Plays "Normal" and settles it at once, so the state holds while the overlay is hidden.
  void GoToNormal();
  int Index() const { return index; }
  CollectType Side() const { return collectType; }

  engine::Ref<engine::SceneObject> rvOverlay;
  std::shared_ptr<PelkoBase::IntValue> currentCollectible;
  int index = 0;
  CollectType collectType = CollectType::Positive;

 private:
  void RewardSuccess();
  void RewardFail() {}
  void Play(const char* trigger);

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Button> button;
  engine::ScopedConnection followValue;
};

template <>
struct engine::EnumNames<CollectibleButton::CollectType> {
  static EnumInfo Make() { return {{{"Positive", 0}, {"Negative", 1}}}; }
};
