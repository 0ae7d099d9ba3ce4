#pragma once

#include "engine/assets/gradient.h"
#include "engine/core/math.h"

namespace PelkoBase::ColorExtensions {

/// color's RGB with alpha's alpha.
inline engine::Color MixWithAlpha(engine::Color color, engine::Color alpha) {
  return {color.r, color.g, color.b, alpha.a};
}
inline engine::Color MixWithAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

}  // namespace PelkoBase::ColorExtensions

namespace PelkoBase::GradientExtensions {

/// A new gradient with the colour and alpha keys in reverse order, each at time
/// 1 - time with its colour or alpha kept; the blend mode is kept.
engine::Gradient Reverse(const engine::Gradient& gradient);

}  // namespace PelkoBase::GradientExtensions
