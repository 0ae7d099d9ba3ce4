#include "engine/splines/splines.h"

#include "engine/splines/spline_mesh.h"
#include "engine/splines/spline_tracer.h"

namespace engine {

Splines::Splines(Runtime& runtime) : runtime_(runtime) {
  runtime.AddFrameSystem(FrameStage::Animation, *this, STAGE_ORDER);
}

Splines::~Splines() { runtime_.RemoveFrameSystem(*this); }

// Items destroyed this frame stay listed until their OnDisable at the end of
// the frame: they are skipped by their liveness.
void Splines::Step(FrameStage stage) {
  if (stage != FrameStage::Animation) return;
  const float deltaTime = runtime_.GetClock().DeltaTime();
  tracers_.Walk([deltaTime](SplineTracer& tracer) {
    if (tracer.IsAlive()) tracer.StepOnSpline(deltaTime);
  });
  meshes_.Walk([](SplineMesh& mesh) {
    if (mesh.IsAlive()) mesh.EnsureBuilt();
  });
}

}  // namespace engine
