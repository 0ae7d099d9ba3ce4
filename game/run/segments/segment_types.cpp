/*
 * Adds the track segment components to the engine's type registry in one call, which has to come
 * before loading content that refers to these types by name.
 */
#include "game/run/segments/segment_types.h"

#include "engine/scene/reflection.h"
#include "game/run/segments/only_in_worlds.h"
#include "game/run/segments/random_elements.h"
#include "game/run/segments/segment.h"
#include "game/run/segments/segment_connection.h"
#include "game/run/segments/segment_goal.h"
#include "game/run/segments/segment_island.h"
#include "game/run/segments/spline_mesh_renderer.h"

void RegisterSegmentTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<Segment>();
  registry.Add<SegmentConnection>();
  registry.Add<SegmentGoal>();
  registry.Add<SegmentIsland>();
  registry.Add<RandomElements>();
  registry.Add<OnlyInWorlds>();
  registry.Add<SplineMeshRenderer>();
}
