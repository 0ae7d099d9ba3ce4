#pragma once
// AnimationCurve: a keyed float function of one float (tuning curves: speed over
// time, height over jump progress, price over upgrades, ...).
//
// Between two keys the curve is a cubic Hermite segment shaped by the left key's
// outTangent and the right key's inTangent (slopes in value per time unit).
// Before the first key it holds the first key's value, after the last key the
// last key's value.

#include <cstddef>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;   // slope arriving at the key
  float outTangent = 0.0f;  // slope leaving the key

  bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys are sorted by time; of keys sharing a time only the first is kept.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// 0 with no keys, the only key's value with one; clamped to the end values outside the keys.
  /// A non-finite tangent makes its segment a step holding the left key's value.
  float Evaluate(float time) const;

  /// Inserts the key in time order; returns its index, or -1 (nothing added) when a key already has that time.
  int AddKey(Keyframe key);
  int AddKey(float time, float value);
  /// Replaces the key at index and re-sorts; returns the key's new index. When another key already
  /// has the new time, the key keeps its old time. A bad index is logged and returns -1.
  int MoveKey(int index, Keyframe key);
  /// Sets both tangents of the key to one slope taken from its neighbours. weight 0 is the average of
  /// the slopes to the previous and to the next key; 1 takes only the incoming one, -1 only the
  /// outgoing one (weight is clamped to -1..1). The first and last keys take the slope of their only
  /// neighbour. Does nothing on a curve of fewer than two keys; a bad index is logged.
  void SmoothTangents(int index, float weight);

  /// In time order, times strictly increasing.
  const std::vector<Keyframe>& Keys() const { return keys_; }
  /// The number of keys (the time span is Keys().back().time - Keys().front().time).
  std::size_t Length() const { return keys_.size(); }

  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
