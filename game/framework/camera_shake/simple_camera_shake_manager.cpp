/*
 * Builds a map from object name to impulse source once at start-up, then serves each shake with a
 * lookup and an impulse at the camera's position. Camera and sources are held as refs that can
 * become empty, so both are tested before use.
 */
#include "game/framework/camera_shake/simple_camera_shake_manager.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace PelkoBase {

void SimpleCameraShakeManager::OnAwake() {
  Singleton::OnAwake();
  camera = engine::Ref<engine::Camera>(engine::Camera::Active(GetRuntime()));
  std::vector<engine::CameraImpulseSource*> sources;
  Owner().GetComponentsInChildren(sources, true);
  for (engine::CameraImpulseSource* source : sources) {
    const std::string& name = source->Owner().Name();
    if (shakes.contains(name)) {
      // Sources met before the duplicate stay registered and playable; the duplicate and those
      // after it are left out.
      engine::Log::Error("SimpleCameraShakeManager: two impulse sources are named \"{}\"; registration stopped", name);
      return;
    }
    shakes.emplace(name, engine::Ref<engine::CameraImpulseSource>(source));
  }
}

void SimpleCameraShakeManager::Shake(const std::string& key) {
  const auto found = shakes.find(key);
  if (found == shakes.end() || !found->second) return;
  if (!camera) camera = engine::Ref<engine::Camera>(engine::Camera::Active(GetRuntime()));
  if (!camera) {
    engine::Log::Warning("SimpleCameraShakeManager: no main camera for the shake \"{}\"", key);
    return;
  }
  const engine::Transform& view = camera->GetTransform();
  found->second->GenerateImpulseAt(view.Position(), -view.Up());
}

}  // namespace PelkoBase
