#pragma once
// ImpulseSignal: the shape of a camera shake — an envelope over its duration,
// an amplitude and a frequency. An impulse moves a listening camera along the
// impulse's velocity by velocity × Value(elapsed).

#include "engine/assets/animation_curve.h"
#include "engine/scene/reflection.h"

namespace engine {

struct ImpulseSignal {
  static void Describe(TypeBuilder<ImpulseSignal>& t);

  /// Envelope over the signal's normalised time 0..1; by default falling linearly from 1 to 0.
  AnimationCurve shape{{{0.0f, 1.0f, -1.0f, -1.0f}, {1.0f, 0.0f, -1.0f, -1.0f}}};
  float amplitude = 1.0f;
  float frequency = 12.0f;  // oscillations per second; 0: one push along the velocity
  float duration = 0.5f;    // seconds; 0 or less: the signal is silent

  /// shape(elapsed / duration) × amplitude × sin(2π frequency elapsed) (without
  /// the sine when frequency is 0); 0 outside [0, duration].
  float Value(float elapsed) const;
};

}  // namespace engine
