#pragma once
// GiftScreen: what the two gift screens (the daily gift and the end-of-level
// gift) share. The box is offered; it opens (for free or behind a rewarded
// video), glows and, at the opening clip's event, gives its reward: a random
// purchasable item while the catalogue has one, else the catalogue's gift
// money. The reward is the player's from that moment (the item unlocked and the
// save written, or the money banked and the save written), whether or not the
// get button is pressed. Taking an item turns the island of the level to it;
// with no island to show it on, taking it closes the screen as money does.
//
// The open video button can be pressed exactly when a video is ready (checked
// every frame while the box is offered) and the offer is reported as suggested
// once per showing; a video that fails brings the button and "no thanks" back.

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/items/buyable_item.h"
#include "game/screens/gifts/gift.h"

class GiftScreen : public engine::Component {
 public:
  /// Seconds from taking an item to the continue button.
  static constexpr float CONTINUE_DELAY = 0.8f;
  static constexpr const char* OPEN_PARAMETER = "Open";

  static void Describe(engine::TypeBuilder<GiftScreen>& t);

  void Update() override;

  /// The opening clip's event: the box is open, the reward is given (see above).
  void OnGiftOpened();
  void RewardBuyableItem(const std::shared_ptr<BuyableItem>& item);
  void RewardMoney();
  /// Replaces the reward's icon by an instance of icon, its local scale multiplied by scale.
  void SetRewardIcon(const engine::SceneObject* icon, float scale);
  /// Hides "no thanks" and deactivates the screen.
  void Close();

  /// The item given at this showing; none for money or before the box opened.
  const std::shared_ptr<BuyableItem>& RewardedItem() const { return rewardedItem; }

  engine::Ref<engine::Image> background;
  engine::Ref<engine::SceneObject> titleRoot;
  engine::Ref<engine::SceneObject> starFx;
  engine::Ref<engine::SceneObject> levelUpFx;
  engine::Ref<engine::SceneObject> rotateFx;
  engine::Ref<Gift> gift;
  engine::Ref<engine::Button> getButton;
  engine::Ref<engine::Button> rvOpenButton;
  engine::Ref<engine::Button> noThanks;
  engine::Ref<engine::Button> continueBtn;
  engine::Ref<engine::Animator> giftAnimator;
  engine::Ref<engine::SceneObject> rewardRoot;
  engine::Ref<engine::SceneObject> rewardIconRoot;
  engine::Ref<engine::Text> amount;
  std::shared_ptr<BuyableItem> rewardedItem;
  /// The ad placement the open video is shown and reported under.
  std::string rvPlacement;

 protected:
  GiftScreen() = default;

  /// The start of a showing: nothing given, the closed box shown, the reward hidden.
  void ResetOffer();
  /// The box opens: "Open" on, the glow rises over a second.
  void OpenBox();
  /// Shows the open video button, pressable when a video is ready.
  void OfferVideo();
  /// Hides "no thanks" and plays the open video; OnOpenVideoWatched when it is watched.
  void PlayOpenVideo();
  virtual void OnOpenVideoWatched() = 0;
  /// Takes the reward: false (nothing done) when it is an item the island can show,
  /// which it then shows; true when the screen should close (money, or no island).
  bool TakeReward();
  /// The object that holds the closed box.
  virtual engine::SceneObject* GiftHolder() const = 0;

 private:
  void OnOpenVideoFailed();
  engine::Routine ShowContinueLater();

  bool waitingForVideo_ = false;
  bool suggested_ = false;
};
