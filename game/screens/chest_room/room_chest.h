#pragma once
// RoomChest: one chest of the chest room. A click on a closed chest raises
// Clicked (the room decides what it holds, then opens it); opening grants the
// reward at once (money through the currency handler, an asset or an item
// unlocked), then plays the reveal and raises Opened.
//
// Its idle and best-prize animations are animators playing one state each
// ("Idle", "Reveal"); the effects are canvas particle systems.

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_system.h"
#include "game/meta/items/chest_reward_data.h"

class IRoomChestGetCurrencyHandler;

class RoomChest final : public engine::Component {
 public:
  static constexpr const char* IDLE_STATE = "Idle";
  static constexpr const char* REVEAL_STATE = "Reveal";
  /// Seconds the closed chest takes to fade out when it opens.
  static constexpr float OPEN_FADE = 0.25f;

  static void Describe(engine::TypeBuilder<RoomChest>& t);

  RoomChest();
  ~RoomChest() override;

  void Awake() override;

  /// Raises Clicked unless the chest is opened.
  void Click();
  /// Opens a closed chest: grants its reward, then reveals it (nothing when opened already).
  void Open();
  void SetReward(const ChestRewardData& reward);
  /// Shown: closed and idling again; hidden: transparent, idle animation rewound.
  void SetVisible(bool visible);
  void SetInteractable(bool interactable);
  /// The amount on the text that matches the icon kind.
  void ShowAmount(int amount);

  bool IsOpened() const { return isOpened; }
  const ChestRewardData& Data() const { return data; }

  /// Replaces the handler that pays money rewards (DefaultGetCurrencyHandler by default).
  void SetCurrencyHandler(std::shared_ptr<IRoomChestGetCurrencyHandler> handler);

  engine::Event<RoomChest&> Clicked;
  engine::Event<RoomChest&> Opened;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Animator> animation;
  engine::Ref<engine::Image> chestIcon;
  engine::Ref<engine::SceneObject> rewardBlock;
  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::Animator> bestPrizeAnimation;
  engine::Ref<engine::Animator> bestPrizeAnimation3D;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::Text> amountText3D;
  engine::Ref<engine::SceneObject> rewardIcon3DRoot;
  engine::Ref<engine::UiParticleSystem> openEffect;
  engine::Ref<engine::UiParticleSystem> gemsEffect;
  engine::Ref<engine::UiParticleSystem> skinEffect;

 private:
  engine::Routine OpenCo();
  engine::Routine Grant();
  engine::Routine Reveal();

  std::shared_ptr<IRoomChestGetCurrencyHandler> currencyHandler;
  ChestRewardData data;
  bool isOpened = false;
};
