/*
 * Evaluates a shake's strength at a time since its start, as an envelope with an optional sine.
 */
#include "engine/cameras/impulse_signal.h"

#include <cmath>
#include <numbers>

namespace engine {

void ImpulseSignal::Describe(TypeBuilder<ImpulseSignal>& t) {
  t.Field<&ImpulseSignal::shape>("shape");
  t.Field<&ImpulseSignal::amplitude>("amplitude");
  t.Field<&ImpulseSignal::frequency>("frequency").Range(0, 1000);
  t.Field<&ImpulseSignal::duration>("duration").Range(0, 1e4);
}

float ImpulseSignal::Value(float elapsed) const {
  // The negated comparisons also turn NaN into silence. With the defaults, 0.1 s in, the envelope
  // is 0.8 and the sine about 0.95, giving about 0.76.
  if (!(duration > 0.0f) || !(elapsed >= 0.0f) || elapsed > duration) return 0.0f;
  const float envelope = shape.Evaluate(elapsed / duration) * amplitude;
  if (!(frequency > 0.0f)) return envelope;
  return envelope * std::sin(2.0f * std::numbers::pi_v<float> * frequency * elapsed);
}

}  // namespace engine
