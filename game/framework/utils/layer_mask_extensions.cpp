/*
 * Builds layer masks from layer numbers, either one number or a list.
 */
#include "game/framework/utils/layer_mask_extensions.h"

namespace PelkoBase {

engine::LayerMask LayerMaskExtensions::Mask(engine::LayerMask layerMask) {
  // Masking with 31 keeps the shift below 32: a value of 35 becomes 3 and gives 8.
  return engine::LayerMask{1} << (layerMask & 31u);
}

engine::LayerMask LayerMaskHelper::GetMask(std::span<const int> layers) {
  engine::LayerMask mask = 0;
  for (const int layer : layers) mask |= engine::LayerBit(layer);
  return mask;
}

engine::LayerMask LayerMaskHelper::GetMaskExcluding(std::span<const int> layers) { return ~GetMask(layers); }

}  // namespace PelkoBase
