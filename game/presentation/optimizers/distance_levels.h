#pragma once
// Optimizers::DistanceLevels: switches parts of its object by how far the
// object is from the main camera (the active camera). Level k holds while the
// distance is below distances[k] (ascending); past the last distance the
// object is at the last level, distances.size(). Today the part switched is
// the object's outline: `outline` holds its settings per level (the outline
// on the object or the first under it, found at start).
//
// The level is measured after the frame's updates, so a camera that moved
// this frame counts; a part is touched only when the level changes.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/presentation/optimizers/disable_outline_lod.h"

namespace Optimizers {

class DistanceLevels final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<DistanceLevels>& t);

  std::vector<float> distances;                             // level bounds, ascending
  std::vector<std::shared_ptr<DisableOutlineLOD>> outline;  // the outline's settings at each level

  /// The level of a distance (see the file comment).
  static int LevelFor(std::span<const float> bounds, float distance);
  /// The level applied last; OutlineLevels::UNSET before the first.
  int Level() const { return level; }

  void Start() override;
  void LateUpdate() override;

 private:
  std::optional<OutlineLevels> outlineLevels;
  int level = OutlineLevels::UNSET;
};

}  // namespace Optimizers
