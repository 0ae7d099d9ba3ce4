/*
 * Mirrors a gradient in time by rebuilding its key lists.
 */
#include "game/framework/utils/color_extensions.h"

#include <vector>

namespace PelkoBase::GradientExtensions {

engine::Gradient Reverse(const engine::Gradient& gradient) {
  // Copying backwards keeps ascending times ascending after the flip: keys at 0.2 and 0.7 are
  // copied as 0.7, 0.2 and become 0.3, 0.8.
  std::vector<engine::GradientColorKey> colorKeys(gradient.ColorKeys().rbegin(), gradient.ColorKeys().rend());
  for (engine::GradientColorKey& key : colorKeys) key.time = 1.0f - key.time;
  std::vector<engine::GradientAlphaKey> alphaKeys(gradient.AlphaKeys().rbegin(), gradient.AlphaKeys().rend());
  for (engine::GradientAlphaKey& key : alphaKeys) key.time = 1.0f - key.time;
  return engine::Gradient(std::move(colorKeys), std::move(alphaKeys), gradient.Mode());
}

}  // namespace PelkoBase::GradientExtensions
