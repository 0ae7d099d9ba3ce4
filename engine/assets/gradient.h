#pragma once
// Gradient: a colour over a time of 0..1 (effect tints, trails, fades), from
// colour keys and alpha keys that are interpolated separately.

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct GradientColorKey {
  Color color{1.0f};  // alpha is not used: the alpha keys give it
  float time = 0.0f;

  bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;

  bool operator==(const GradientAlphaKey&) const = default;
};

enum class GradientMode {
  Blend,  // linear between the neighbouring keys
  Fixed,  // the first key at or after the time, without blending
};

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
           GradientMode mode = GradientMode::Blend);

  /// Replaces the keys; each list is kept sorted by time (keys of equal time in the given order).
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }

  GradientMode Mode() const { return mode_; }
  void SetMode(GradientMode mode) { mode_ = mode; }

  /// RGB from the colour keys, alpha from the alpha keys; each holds its end key's value outside
  /// its keys' times. No colour keys give white, no alpha keys an alpha of 1.
  Color Evaluate(float time) const;

  bool operator==(const Gradient&) const = default;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
