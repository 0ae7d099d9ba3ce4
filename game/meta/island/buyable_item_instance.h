#pragma once
// BuyableItemInstance: a catalogue item standing on the island. While the
// island is focused every instance is active, and one whose item is not owned
// hides its model and shows its video button (a watched video unlocks the
// item); while it is not focused only instances of owned items are active.
//
// At creation it takes its local scale, its mesh renderers (inactive ones
// too), the first active video button on it or below it and the island above
// it. Without an island the video button hides; an island instance without an
// item logs "No item set for instance {0}" and never reacts to focus or
// unlocks. Owned is read from the saved game (the item ledger). A tap on the
// item while its video button can be pressed presses it.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/framework/ads/rewarded_video_button.h"
#include "game/meta/items/buyable_item.h"
#include "game/meta/items/meta_data.h"
#include "game/meta/items/shown_island.h"

class ItemLedger;

class BuyableItemInstance final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BuyableItemInstance>& t);

  static constexpr float CELEBRATE_DELAY = 0.4f;
  static constexpr float CELEBRATE_GROW = 0.6f;

  void Awake() override;
  /// A tap on the item (on a collider on it or below it) plays its video when it can.
  void Update() override;
  void OnDestroy() override;

  const std::shared_ptr<BuyableItem>& Item() const { return item; }
  /// Active by focus and ownership, the model shown exactly when owned, the video button exactly when not.
  void Refresh();
  /// Every renderer enabled exactly when the item is owned.
  void UpdateMaterials();
  /// Where the island camera turns to: the guide's position, or its own without one.
  engine::Vec3 GetCameraFocusGuide() const;
  /// The model vanishes and, after CELEBRATE_DELAY, grows back up over CELEBRATE_GROW.
  void Celebrate();
  /// A watched unlock video: the item is unlocked (wired to the video button's onRewarded).
  void OnRVRewarded();
  void OnIslandFocusChanged(bool focus);
  void OnItemUnlocked(const std::shared_ptr<BuyableItem>& unlocked);

  /// The video button found at creation; none without one.
  PelkoBase::RewardedVideoButton* RvButton() const { return _rvButton.Get(); }
  const std::vector<engine::Ref<engine::MeshRenderer>>& Renderers() const { return renderers; }

  std::shared_ptr<BuyableItem> item;
  engine::Ref<engine::SceneObject> cameraGuide;
  engine::Ref<engine::SceneObject> celebrate;
  std::shared_ptr<MetaData> metaData;

 private:
  bool IsOwned() const;
  void SetRenderersEnabled(bool enabled);
  void SetRvButtonActive(bool active);

  engine::Ref<engine::Component> islandOwner;  // the island's component, reads as none once it is gone
  IslandFocus* _island = nullptr;              // the same object, valid while islandOwner is
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
  engine::Ref<PelkoBase::RewardedVideoButton> _rvButton;
  engine::Vec3 originalScale{1.0f};
  engine::ScopedConnection focusChanged;
  engine::ScopedConnection itemUnlocked;
};
