/*
 * Switches the island's camera and tells listeners whether the island has focus, optionally
 * turning the orbit toward one item. The item overload builds on the plain one, which resets the
 * heading to 0, then finds the matching instance and computes a heading from flattened directions.
 * The instances are collected once at creation, so the search covers those found then.
 */
#include "game/track/island/island.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"
#include "game/framework/run_events/run_events.h"
#include "game/meta/island/buyable_item_instance.h"

namespace {

constexpr float RAD_TO_DEG = 57.29578f;
constexpr float NORMALIZE_EPSILON = 1e-5f;
constexpr float ANGLE_EPSILON = 1e-15f;

/// v without its vertical part, normalised; zero when what is left is 1e-5 long or shorter.
engine::Vec3 FlatDirection(engine::Vec3 v) {
  v.y = 0.0f;
  const float length = glm::length(v);
  return length > NORMALIZE_EPSILON ? v / length : engine::Vec3(0.0f);
}

// acos alone gives 0 to 180 degrees; the side comes from whether the cross product points along
// the axis. From (0, 0, 1) to (1, 0, 0) about (0, 1, 0) the cross product is (0, 1, 0), giving 90,
// and swapping the two gives -90.
float SignedAngle(engine::Vec3 from, engine::Vec3 to, engine::Vec3 axis) {
  const float norms = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (norms < ANGLE_EPSILON) return 0.0f;
  // Rounding can push the ratio just past 1 or -1, where acos would return NaN.
  const float angle = std::acos(std::clamp(glm::dot(from, to) / norms, -1.0f, 1.0f)) * RAD_TO_DEG;
  return glm::dot(glm::cross(from, to), axis) >= 0.0f ? angle : -angle;
}

}  // namespace

void Island::Describe(engine::TypeBuilder<Island>& t) {
  t.Field<&Island::spawnOffset>("spawnOffset");
  t.Field<&Island::playerSpawn>("playerSpawn");
  t.Field<&Island::islandCam>("islandCam");
  t.Field<&Island::onIslandSpawned>("onIslandSpawned");
}

void Island::Awake() {
  std::vector<BuyableItemInstance*> found;
  Owner().GetComponentsInChildren(found);
  items.assign(found.begin(), found.end());
  // Comes after the items are stored, because this call can raise focusChanged and its listeners
  // may read them.
  Focus(false);
}

void Island::Start() {
  RunEvents::Of(GetRuntime()).islandSpawned.Invoke();
  if (onIslandSpawned) onIslandSpawned->SetAndInvoke(true);
}

void Island::OnDestroy() {
  if (onIslandSpawned) onIslandSpawned->SetAndInvoke(false);
}

bool Island::HasOrbitalCamera() const {
  return islandCam && islandCam->body.kind == engine::CameraBodyKind::OrbitalTransposer;
}

void Island::Focus(bool focus) {
  isFocused = focus;
  if (islandCam) islandCam->Owner().SetActive(focus);
  // Raised after the flag and the camera object are set, so listeners find the new state.
  if (focusChanged.HasListeners()) focusChanged.Invoke(focus);
  if (focus && HasOrbitalCamera()) islandCam->body.heading = 0.0f;
}

void Island::Focus(bool focus, const BuyableItem& focusItem) {
  Focus(focus);
  if (!HasOrbitalCamera()) return;
  const auto found = std::find_if(items.begin(), items.end(), [&focusItem](const engine::Ref<BuyableItemInstance>& i) {
    // Items match by internalId rather than by address, so a separate object with the same id is
    // found too; the first match wins.
    return i && i->Item() && i->Item()->internalId == focusItem.internalId;
  });
  // An item without an instance here leaves the plain focus in place, with its heading of 0.
  if (found == items.end()) return;
  BuyableItemInstance& instance = *found->Get();

  if (const engine::SceneObject* target = islandCam->follow.Get()) {
    const engine::Transform& follow = target->GetTransform();
    islandCam->body.heading = HeadingToward(follow.Forward(), follow.Position(), instance.GetCameraFocusGuide());
  }
  // The camera jumps to the new heading at once, so no frame shows the old one.
  islandCam->InvalidatePreviousState();
  islandCam->UpdateState(engine::kUp, GetRuntime().GetClock().DeltaTime());
  instance.Celebrate();
}

float Island::HeadingToward(engine::Vec3 followForward, engine::Vec3 followPosition, engine::Vec3 guide) {
  const engine::Vec3 forward = FlatDirection(followForward);
  const engine::Vec3 toGuide = FlatDirection(guide - followPosition);
  // With the target facing (0, 0, 1), a guide straight behind it gives 0 and a guide straight
  // ahead gives 180.
  return SignedAngle(-forward, toGuide, engine::kUp);
}
