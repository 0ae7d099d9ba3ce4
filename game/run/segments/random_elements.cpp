/*
 * Chooses among an object's child groups and flips the shown decoration left to right. The seeded
 * Init draws one child, the other keeps the authored flags, and both leave the flip to Mirror.
 * Mirror negates the current pose in place, so a second call turns the parts back.
 */
#include "game/run/segments/random_elements.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

void RandomElements::Describe(engine::TypeBuilder<RandomElements>&) {}

void RandomElements::Init(PelkoBase::SeededRandom* random, bool mirror) {
  if (!random) {
    Init(mirror);
    return;
  }
  const int chosen = random->Next(0, static_cast<int>(Owner().ChildCount()));
  for (std::size_t i = 0; i < Owner().ChildCount(); ++i) Owner().Child(i).SetActive(static_cast<int>(i) == chosen);
  // Only after the others are off, so that the alternatives left out keep their authored pose.
  if (mirror && Owner().ChildCount() > 0) Mirror();
}

void RandomElements::Init(bool mirror) {
  if (!mirror) return;
  for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
    if (Owner().Child(i).ActiveSelf()) Mirror();
  }
}

void RandomElements::Mirror() {
  if (!Owner().ActiveSelf()) return;
  for (const auto& alternative : Owner().Children()) {
    if (!alternative->ActiveSelf()) continue;
    for (const auto& part : alternative->Children()) {
      engine::Transform& transform = part->GetTransform();
      engine::Vec3 position = transform.LocalPosition();
      position.x = -position.x;
      const engine::Vec3 euler = transform.LocalEulerAngles();
      // A part at local x 3 with Euler (0, 30, 0) ends at x -3 with (0, -30, 0).
      transform.SetLocalPose(position, engine::EulerDegrees({euler.x, -euler.y, euler.z}));
    }
  }
}
