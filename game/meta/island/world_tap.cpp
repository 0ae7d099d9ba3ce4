/*
 * Answers a tap query by walking the fingers that went down this frame, skipping those over UI,
 * and casting a physics ray from the camera through each remaining one. The first ray whose hit
 * collider belongs to the object's subtree ends the search with true.
 */
#include "game/meta/island/world_tap.h"

#include "engine/input/fingers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_system.h"

namespace {

constexpr float RAY_LENGTH = 500.0f;

// Climbs the parent chain from the candidate, itself included, so a null candidate gives false.
bool IsOnOrBelow(const engine::SceneObject* candidate, const engine::SceneObject& object) {
  for (; candidate; candidate = candidate->Parent()) {
    if (candidate == &object) return true;
  }
  return false;
}

}  // namespace

bool TappedThisFrame(const engine::SceneObject& object) {
  engine::Runtime& runtime = object.GetRuntime();
  const engine::Fingers& fingers = engine::Fingers::Of(runtime);
  const engine::Camera* camera = nullptr;
  for (std::size_t i = 0; i < fingers.Count(); ++i) {
    const engine::Finger& finger = fingers.At(i);
    if (!finger.wentDown || engine::UiSystem::Of(runtime).Raycast(finger.screenPosition)) continue;
    if (!camera) camera = engine::Camera::Active(runtime);
    if (!camera) return false;
    // The ray starts on the near plane, so a collider between the camera and that plane is not
    // met.
    const engine::Vec3 origin = camera->ScreenToWorldPoint({finger.screenPosition, camera->nearClip});
    const engine::Vec3 far = camera->ScreenToWorldPoint({finger.screenPosition, RAY_LENGTH});
    const auto hit = engine::PhysicsWorld::Of(runtime).Raycast(origin, far - origin, RAY_LENGTH);
    if (hit && hit->collider && IsOnOrBelow(&hit->collider->Owner(), object)) return true;
  }
  return false;
}
