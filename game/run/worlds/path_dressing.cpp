/*
 * Covers the track with randomly picked decoration strips until a strip reports that no spline is
 * left. The spline and position where one strip stops are where the next one starts, so the strips
 * follow on from each other.
 */
#include "game/run/worlds/path_dressing.h"

#include "engine/core/log.h"

int PathDressing::Lay(engine::Runtime& runtime, engine::SceneObject& root, const WorldData& world,
                      engine::SplineComputer* firstSpline, const engine::SplineComputer* endSpline,
                      PelkoBase::SeededRandom& random, const WorldEnvironment::IslandTest& isIsland) {
  const auto& strips = world.pathEnvironments;
  if (strips.empty()) return 0;
  engine::SplineComputer* spline = firstSpline;
  double position = 0.0;
  int laid = 0;
  while (spline) {
    // Tested before laying, so exactly MAX_STRIPS strips can be placed before the warning.
    if (laid == MAX_STRIPS) {
      engine::Log::Warning("Path dressing stopped after {} strips: the track never reached its goal", MAX_STRIPS);
      break;
    }
    // The index relies on Next excluding its upper bound: four strips need 0 to 3.
    const auto& picked = strips[static_cast<std::size_t>(random.Next(0, static_cast<int>(strips.size())))];
    const WorldEnvironment* strip = picked ? picked->GetComponent<WorldEnvironment>() : nullptr;
    if (!strip) {
      engine::Log::Error("Path dressing: a path environment is not a decoration strip");
      break;
    }
    engine::InstantiateParams params;
    params.parent = &root;
    params.worldPose = true;
    WorldEnvironment& laidStrip = runtime.Instantiate(*strip, params);
    spline = laidStrip.PositionElements(spline, position, endSpline, isIsland);
    ++laid;
  }
  return laid;
}
