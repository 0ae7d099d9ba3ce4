#pragma once
// PathDressing: lays a world's decoration strips one after the other along the
// track, from the start of the first spline up to the goal spline, each strip
// picked with the level's dressing generator.

#include "engine/scene/runtime.h"
#include "engine/splines/spline_computer.h"
#include "game/framework/utils/seeded_random.h"
#include "game/run/worlds/world_data.h"
#include "game/run/worlds/world_environment.h"

class PathDressing {
 public:
  /// Strips laid for one level at most: a track that loops back on itself
  /// without reaching the goal stops the dressing instead of running forever.
  static constexpr int MAX_STRIPS = 2000;

  /// Instantiates strips of `world.pathEnvironments` at the origin under `root`
  /// (one `random.Next(0, count)` pick per strip) until the track from
  /// `firstSpline` up to `endSpline` is used up. Entries that are not decoration
  /// strips are logged and end the dressing. Returns the number of strips laid.
  static int Lay(engine::Runtime& runtime, engine::SceneObject& root, const WorldData& world,
                 engine::SplineComputer* firstSpline, const engine::SplineComputer* endSpline,
                 PelkoBase::SeededRandom& random, const WorldEnvironment::IslandTest& isIsland = {});
};
