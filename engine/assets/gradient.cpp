#include "engine/assets/gradient.h"

#include <algorithm>

namespace engine {
namespace {

template <class Key>
void SortByTime(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The value of sorted keys at time; Value is what a key contributes (colour or alpha).
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value none, Get get) {
  if (keys.empty()) return none;
  if (time <= keys.front().time) return get(keys.front());
  if (time >= keys.back().time) return get(keys.back());
  const auto right =
      std::lower_bound(keys.begin(), keys.end(), time, [](const Key& key, float t) { return key.time < t; });
  if (mode == GradientMode::Fixed || right->time == time) return get(*right);
  // left.time < time < right->time here, so the span is never zero.
  const Key& left = *(right - 1);
  return glm::mix(get(left), get(*right), (time - left.time) / (right->time - left.time));
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode_(mode) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
  SortByTime(colorKeys_);
  SortByTime(alphaKeys_);
}

Color Gradient::Evaluate(float time) const {
  const Vec3 rgb = Sample(colorKeys_, time, mode_, Vec3(1.0f), [](const GradientColorKey& k) { return Vec3(k.color); });
  const float alpha = Sample(alphaKeys_, time, mode_, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return Color(rgb, alpha);
}

}  // namespace engine
