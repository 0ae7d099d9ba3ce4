#pragma once
// Island: the island at the end of the track. It carries the item instances
// that show what the player owns, its own orbiting camera, and the two markers
// the finish and the win ride place the island and the runner by.
//
// Focus. While focused the island camera's object is active (its priority
// makes it the live shot); every Focus call raises FocusChanged with the new
// value, and the item instances refresh on it. Focus(true, item) also turns
// the orbit so that the camera looks over the item's instance toward the
// island's middle, and makes the instance celebrate. An island camera whose
// body is not an orbital transposer keeps its heading.
//
// At creation the instances under the island's active descendants are
// collected and the island unfocuses itself. onIslandSpawned (optional) is
// raised with true on the first frame and with false when the island goes.

#include <memory>
#include <vector>

#include "engine/cameras/virtual_camera.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/framework/core/value_assets.h"
#include "game/meta/island/item_island.h"

class Island final : public engine::Component, public ItemIsland {
 public:
  static void Describe(engine::TypeBuilder<Island>& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool IsFocused() const override { return isFocused; }
  void Focus(bool focus) override;
  void Focus(bool focus, const BuyableItem& focusItem) override;
  engine::Event<bool>& FocusChanged() override { return focusChanged; }
  const std::vector<engine::Ref<BuyableItemInstance>>& Items() const override { return items; }

  /// The orbit heading, in degrees about world up, that puts a camera behind a follow target facing
  /// `followForward` over `guide`: the signed angle from the reversed forward to the direction of the
  /// guide, both flattened. 0 when either flattened direction is (close to) zero.
  static float HeadingToward(engine::Vec3 followForward, engine::Vec3 followPosition, engine::Vec3 guide);

  engine::Ref<engine::SceneObject> spawnOffset;  // how the finish orients and shifts the island
  engine::Ref<engine::SceneObject> playerSpawn;  // where the runner stands on arrival
  engine::Ref<engine::VirtualCamera> islandCam;
  std::shared_ptr<PelkoBase::BoolValue> onIslandSpawned;  // optional

 private:
  bool HasOrbitalCamera() const;

  bool isFocused = false;
  std::vector<engine::Ref<BuyableItemInstance>> items;
  engine::Event<bool> focusChanged;
};
