#pragma once

#include <span>

#include "engine/physics/layer_mask.h"

namespace PelkoBase::LayerMaskExtensions {

/// The stored value of the mask read as a layer number: 1 << (value & 31).
engine::LayerMask Mask(engine::LayerMask layerMask);

}  // namespace PelkoBase::LayerMaskExtensions

namespace PelkoBase::LayerMaskHelper {

/// The mask of the given layers; numbers outside 0..31 are skipped.
engine::LayerMask GetMask(std::span<const int> layers);
/// Every layer but the given ones.
engine::LayerMask GetMaskExcluding(std::span<const int> layers);

}  // namespace PelkoBase::LayerMaskHelper
