#pragma once
// CameraImpulses: the impulses under way in a runtime (a runtime service).
// Impulse time is scaled time: shakes freeze at time scale 0 like the cameras.

#include <cstddef>
#include <vector>

#include "engine/cameras/impulse_signal.h"
#include "engine/core/math.h"
#include "engine/scene/runtime.h"

namespace engine {

struct CameraImpulse {
  Vec3 origin{0.0f};
  Vec3 velocity{0.0f, -1.0f, 0.0f};
  ImpulseSignal signal;
  double startTime = 0.0;
  float impactRadius = 100.0f;         // full strength within this distance of the origin
  float dissipationDistance = 100.0f;  // beyond it the strength falls linearly to 0 over this distance
};

class CameraImpulses final : public RuntimeService {
 public:
  explicit CameraImpulses(Runtime& runtime) : runtime_(runtime) {}
  static CameraImpulses& Of(Runtime& runtime) { return runtime.Service<CameraImpulses>(); }

  /// Starts an impulse now (its startTime is set to the current scaled time).
  void Add(CameraImpulse impulse);

  /// The summed offset of every impulse heard at position now. Impulses that
  /// have run their duration are dropped.
  Vec3 OffsetAt(Vec3 position);

  std::size_t ActiveCount() const { return impulses_.size(); }

 private:
  Runtime& runtime_;
  std::vector<CameraImpulse> impulses_;
};

}  // namespace engine
