#pragma once
// ActiveCameras: the runtime's answer to Camera::Active, kept between frames.
// The answer is searched for again (the whole scene, in search order) only
// when a camera was enabled or disabled (which covers its object being
// activated or deactivated), when a camera it saw was destroyed (it reads as
// dead at once, before its OnDisable at the end of the frame) or changed its
// depth; otherwise Camera::Active costs one look at each enabled camera.

#include <vector>

#include "engine/scene/runtime.h"

namespace engine {

class Camera;

class ActiveCameras final : public RuntimeService {
 public:
  explicit ActiveCameras(Runtime& runtime) : runtime_(runtime) {}
  static ActiveCameras& Of(Runtime& runtime) { return runtime.Service<ActiveCameras>(); }

  /// The enabled camera of highest depth on an active object, or nullptr.
  Camera* Active();
  /// A camera became enabled-and-active or stopped being so.
  void Invalidate() { searched_ = false; }
  /// Whole-scene searches so far (for tests of the cache).
  int Searches() const { return searches_; }

 private:
  struct Seen {
    Camera* camera;
    float depth;
  };

  bool Current() const;

  Runtime& runtime_;
  std::vector<Seen> seen_;  // every enabled camera at the last search, in search order
  Camera* active_ = nullptr;
  bool searched_ = false;
  int searches_ = 0;
};

}  // namespace engine
