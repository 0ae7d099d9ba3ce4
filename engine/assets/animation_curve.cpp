/*
 * Builds, edits and samples a keyed curve. Everything rests on keys_ being sorted with no time
 * used twice: the constructor establishes this, AddKey keeps it, MoveKey takes a key out and puts
 * it back through AddKey, and SmoothTangents changes tangents only. Evaluate can therefore find a
 * segment by binary search.
 */
#include "engine/assets/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Slope(const Keyframe& from, const Keyframe& to) {
  const float dt = to.time - from.time;
  return dt > 0.0f ? (to.value - from.value) / dt : 0.0f;
}

float Hermite(const Keyframe& left, const Keyframe& right, float time) {
  const float dt = right.time - left.time;
  // Checked before the blend, where an infinite tangent would give an infinite or NaN result. Only
  // the two tangents facing this segment matter.
  if (!std::isfinite(left.outTangent) || !std::isfinite(right.inTangent)) return left.value;
  const float s = (time - left.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  // Tangents are per time unit while s runs from 0 to 1, hence the factor dt. From value 0 at time
  // 0 to value 10 at time 2 with flat tangents, time 0.5 gives s = 0.25, h01 = 0.15625 and a
  // result of 1.5625.
  return h00 * left.value + h10 * dt * left.outTangent + h01 * right.value + h11 * dt * right.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // The sort must be stable, because unique keeps the first of equal times: values 5 and 7 given
  // in that order for time 1 leave 5.
  std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
  keys_.erase(
      std::unique(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
      keys_.end());
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after time; it has a predecessor because time is past the first key.
  const auto right =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  // At exactly an inner key's time that key is the left one, so s is 0 and its own value comes
  // out.
  return Hermite(*(right - 1), *right, time);
}

int AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

int AnimationCurve::MoveKey(int index, Keyframe key) {
  if (index < 0 || index >= static_cast<int>(keys_.size())) {
    Log::Error("AnimationCurve.MoveKey: index {} is outside 0..{}", index, static_cast<int>(keys_.size()) - 1);
    return -1;
  }
  const Keyframe old = keys_[static_cast<std::size_t>(index)];
  // Removed before the search, so the key's own time does not count as taken. With keys at 0, 1
  // and 2, moving index 0 to time 1 leaves it at 0 with its new value and tangents, while moving
  // it to 1.5 returns index 1.
  keys_.erase(keys_.begin() + index);
  const bool timeTaken = std::any_of(keys_.begin(), keys_.end(), [&](const Keyframe& k) { return k.time == key.time; });
  if (timeTaken) key.time = old.time;
  return AddKey(key);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
  const int count = static_cast<int>(keys_.size());
  if (count < 2) return;
  if (index < 0 || index >= count) {
    Log::Error("AnimationCurve.SmoothTangents: index {} is outside 0..{}", index, count - 1);
    return;
  }
  const auto i = static_cast<std::size_t>(index);
  float slope;
  if (index == 0) {
    slope = Slope(keys_[0], keys_[1]);
  } else if (index == count - 1) {
    slope = Slope(keys_[i - 1], keys_[i]);
  } else {
    const float w = std::clamp(weight, -1.0f, 1.0f);
    const float incoming = Slope(keys_[i - 1], keys_[i]);
    const float outgoing = Slope(keys_[i], keys_[i + 1]);
    // The two factors add up to 1: weight 0.5 with slopes 2 and 6 gives 0.75 * 2 + 0.25 * 6 = 3.
    slope = 0.5f * (1.0f + w) * incoming + 0.5f * (1.0f - w) * outgoing;
  }
  keys_[i].inTangent = slope;
  keys_[i].outTangent = slope;
}

}  // namespace engine
