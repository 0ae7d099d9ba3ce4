#pragma once
// LinearRamp: a value in 0..1 moving linearly to a target over a time (volume
// fades and mixer snapshot transitions).

namespace engine {

struct LinearRamp {
  float value = 1.0f;
  float from = 1.0f;
  float to = 1.0f;
  float elapsed = 0.0f;
  float duration = 0.0f;  // 0: not moving

  LinearRamp() = default;
  explicit LinearRamp(float start) : value(start), from(start), to(start) {}

  /// Moves from the current value to target (clamped to 0..1) over seconds; at once when seconds <= 0.
  void Start(float target, float seconds);
  /// Advances by seconds (negative counts as 0).
  void Step(float seconds);
  bool Moving() const { return duration > 0.0f; }
};

}  // namespace engine
