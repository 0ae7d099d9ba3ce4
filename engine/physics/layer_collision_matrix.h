#pragma once
// Which layers collide with which: a symmetric 32 x 32 matrix, every pair on at start.

#include <array>

#include "engine/physics/layer_mask.h"

namespace engine {

class LayerCollisionMatrix {
 public:
  LayerCollisionMatrix() { rows_.fill(kAllLayers); }

  /// Switches the pair (a, b) off (ignore) or on again; false for a layer outside 0..31.
  bool SetIgnore(int a, int b, bool ignore) {
    const LayerMask bitA = LayerBit(a), bitB = LayerBit(b);
    if (!bitA || !bitB) return false;
    if (ignore) {
      rows_[a] &= ~bitB;
      rows_[b] &= ~bitA;
    } else {
      rows_[a] |= bitB;
      rows_[b] |= bitA;
    }
    return true;
  }

  /// False for a layer outside 0..31.
  bool Collides(int a, int b) const { return (Row(a) & LayerBit(b)) != 0; }

  /// The layers that `layer` collides with; 0 for a layer outside 0..31.
  LayerMask Row(int layer) const { return LayerBit(layer) ? rows_[layer] : LayerMask{0}; }

 private:
  std::array<LayerMask, kLayerCount> rows_;
};

}  // namespace engine
