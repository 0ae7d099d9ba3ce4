#pragma once
// WorldEnvironment: a strip of decorations authored straight along local +z
// (sideways offset in x, height in y) and laid along the curved track, strip
// after strip, by the level's dressing step.

#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/splines/spline_computer.h"

class WorldEnvironment final : public engine::Component {
 public:
  /// Hops from one spline to the next allowed within one gap: a ring of junctions
  /// that never reaches the goal ends the walk instead of turning forever.
  static constexpr int MAX_SPLINE_HOPS = 256;

  /// True when decorations on this spline must be hidden (the island segment).
  using IslandTest = std::function<bool(const engine::SplineComputer&)>;

  static void Describe(engine::TypeBuilder<WorldEnvironment>& t);

  /// True when the strip has an `end` child with the largest local z of the
  /// strip and ahead of its start (z > 0), so laying it always moves forward.
  /// Faults are logged with the strip's name.
  bool IsValidStrip() const;

  /// Lays the decorations along the track from `position` (a percent on
  /// `spline`, shared with the next strip), following junctions at spline ends.
  /// Decorations past the track (a spline without a junction, or the junction
  /// leading to `endSpline`) or on an island spline are deactivated, as is the
  /// end child. Returns the spline reached, none when the track up to
  /// `endSpline` is used up; `position` is then left where the walk stopped.
  engine::SplineComputer* PositionElements(engine::SplineComputer* spline, double& position,
                                           const engine::SplineComputer* endSpline,
                                           const IslandTest& isIsland = {}) const;

  engine::Ref<engine::SceneObject> end;
};
