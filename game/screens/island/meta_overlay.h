#pragma once
// MetaOverlay: the island overlay opened from the home panel. Shown, it turns
// the camera to the shown island (ShownIsland: the run mode's level's island)
// and makes its unlock buttons anew; without an island (not in the run mode)
// it logs "Failed to get level mode" and opens without focus. Hidden, it gives
// the focus back and raises Closed.
//
// The random-unlock button shows exactly when the remote switch allows it, a
// rewarded video is ready and some item on the island is not owned; a watched
// video (its RewardedVideoButton's onRewarded, wired to OnUnlockRandomRewarded)
// unlocks one of those items, picked uniformly, and the island turns to it.
// An unlock from anywhere while the overlay is open re-checks the button, so it
// never offers a video once every item is owned. While it is shown the run's
// touch input is off, so a tap on the overlay does not start the run.

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/app/tuning/variables.h"
#include "game/framework/ui/base_panel.h"
#include "game/meta/items/meta_data.h"
#include "game/screens/island/buyable_item_rv_button.h"

class BuyableItemInstance;

namespace UI::Meta {

class MetaOverlay final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<MetaOverlay>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Show() override;
  void Hide() override;

  /// The unlock buttons made anew (hidden) under itemsRvButtonsRoot when the remote switch allows them.
  void InitRvButtons();
  void UpdateUnlockRandomButton();
  /// The random-unlock video was watched.
  void OnUnlockRandomRewarded();
  void OnItemUnlocked(const std::shared_ptr<BuyableItem>& item);

  const std::vector<engine::Ref<BuyableItemRvButton>>& Buttons() const { return _buttons; }

  engine::Ref<engine::SceneObject> unlockRandom;
  engine::Ref<engine::RectTransform> itemsRvButtonsRoot;
  engine::Ref<engine::SceneObject> itemRvButtonTemplate;  // its root carries a BuyableItemRvButton
  engine::Ref<engine::Button> closeButton;
  std::shared_ptr<MetaData> metaData;
  std::shared_ptr<Variables> variables;
  /// Raised when the overlay hides.
  engine::Event<> Closed;

 private:
  /// The shown island's instances whose item is not owned.
  std::vector<BuyableItemInstance*> UnownedItems() const;

  void SetRunTouchOff(bool off);

  bool islandFocused = false;  // Show found an island
  bool touchWasOn = false;     // the run's touch input was on when Show switched it off
  std::vector<engine::Ref<BuyableItemRvButton>> _buttons;
  engine::ScopedConnection closeClicked;
  engine::ScopedConnection itemUnlocked;
};

}  // namespace UI::Meta
