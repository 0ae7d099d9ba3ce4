#pragma once
// CameraImpulseSource: emits camera shakes with its authored signal.

#include "engine/cameras/impulse_signal.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class CameraImpulseSource final : public Component {
 public:
  static void Describe(TypeBuilder<CameraImpulseSource>& t);

  /// Starts an impulse at position: listeners move along velocity, by the
  /// signal, weakened with their distance from position.
  void GenerateImpulseAt(Vec3 position, Vec3 velocity);

  ImpulseSignal signal;
  float impactRadius = 100.0f;
  float dissipationDistance = 100.0f;
};

}  // namespace engine
