/*
 * Returns the last search's winner while its snapshot of cameras still holds, and otherwise
 * searches anew.
 */
#include "engine/render/active_cameras.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace engine {

bool ActiveCameras::Current() const {
  // With no cameras seen, all_of is true, so nullptr is also a kept answer.
  return searched_ &&
         std::ranges::all_of(seen_, [](const Seen& s) { return s.camera->IsAlive() && s.camera->depth == s.depth; });
}

Camera* ActiveCameras::Active() {
  if (Current()) return active_;
  ++searches_;
  seen_.clear();
  active_ = nullptr;
  for (Camera* camera : runtime_.FindAll<Camera>()) {
    seen_.push_back({camera, camera->depth});
    if (!active_ || camera->depth > active_->depth) active_ = camera;
  }
  searched_ = true;
  return active_;
}

}  // namespace engine
