#pragma once
// LevelBuild: what a level is built for. The one who builds a level (the run
// mode; tools and tests) decides it and hands it over with BuildLevel before
// the level's creation phase runs; the level keeps it for its first frame.

#include <memory>
#include <optional>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/app/main/level_type.h"
#include "game/framework/utils/seeded_random.h"

class LevelBase;
class WorldData;
struct LevelVars;

struct LevelBuild {
  /// The level number: the choice levels, the segment overrides, the
  /// four-step goal (past level 1), the dressing and the gates' reports follow it.
  int number = 1;
  /// How the run mode plays the level; none when it is built outside a run
  /// (tools, tests), which keeps the authored goal under the city builder.
  std::optional<LevelType> type = std::nullopt;
  /// The level's world (the bonus world for a bonus level): its look, world
  /// segments and dressing. None: the default sky, no fog, no dressing.
  std::shared_ptr<WorldData> world = nullptr;
  /// The level tuning, for the junction between segments; none: the segments
  /// are not joined (logged). It must outlive the level.
  const LevelVars* tuning = nullptr;
  /// The seeded generator the variations, the procedural slots and the dealt
  /// gates draw from (the level generator's, seeded for this level).
  PelkoBase::SeededRandom random{0};
  /// The level generator's seeded choice of gold-digger character for this
  /// level; every enemy wraps it round its own number of characters.
  int goldDiggerModelIndex = 0;
};

/// Instantiates the level template at the origin under parent (a root of the
/// active scene when none), hands `build` to its LevelBase and only then
/// switches it on (unless the template itself is off), so its creation phase
/// runs inside this call with `build` in hand. None, with nothing instantiated, when the template has no LevelBase.
LevelBase* BuildLevel(engine::Runtime& runtime, const engine::SceneObject& levelTemplate, engine::SceneObject* parent,
                      LevelBuild build);
