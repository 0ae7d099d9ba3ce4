#pragma once
// Splines: the runtime service that steps what follows splines, in
// FrameStage::Animation after tweens and animators (which use lower stage
// orders): first the tracers (followers move, positioners keep their place on
// rebuilt splines), so that a follower moves with the speed and offset that
// Update and the tweens gave it this frame, before LateUpdate and the cameras;
// then the spline meshes, which rebuild when stale so that their colliders are
// up to date for the next physics step.

#include <cstddef>

#include "engine/scene/runtime.h"
#include "engine/splines/stepped_list.h"

namespace engine {

class SplineTracer;
class SplineMesh;

class Splines final : public RuntimeService, public FrameSystem {
 public:
  static constexpr int STAGE_ORDER = 100;

  explicit Splines(Runtime& runtime);
  ~Splines() override;
  static Splines& Of(Runtime& runtime) { return runtime.Service<Splines>(); }

  // Tracers and meshes join while enabled and active (they do this themselves).
  // One added during a step is first stepped in the next frame; one removed
  // during a step is not stepped again.
  void Add(SplineTracer& tracer) { tracers_.Add(tracer); }
  void Remove(SplineTracer& tracer) { tracers_.Remove(tracer); }
  void Add(SplineMesh& mesh) { meshes_.Add(mesh); }
  void Remove(SplineMesh& mesh) { meshes_.Remove(mesh); }
  std::size_t TracerCount() const { return tracers_.Count(); }
  std::size_t MeshCount() const { return meshes_.Count(); }

  void Step(FrameStage stage) override;

 private:
  Runtime& runtime_;
  SteppedList<SplineTracer> tracers_;
  SteppedList<SplineMesh> meshes_;
};

}  // namespace engine
