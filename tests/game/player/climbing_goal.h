#pragma once
// A level whose goal a runner carrying more than four bills climbs: a goal
// segment without steps and a bare finish track (its driver, a two-point
// spline, an island template). A runner without a goal-slide effect never ends
// the slide by itself, so it stays in play at the goal.

#include <memory>

#include "engine/scene/runtime.h"
#include "engine/splines/spline_computer.h"
#include "game/app/tuning/variables.h"
#include "game/run/levels/level_base.h"
#include "game/run/segments/segment_goal.h"
#include "game/track/goal/level_win.h"
#include "game/track/goal/player_level_win.h"
#include "game/track/island/island.h"

namespace player_test {

/// The level, awake; its goal segment is known after its first frame.
inline LevelBase& MakeClimbingGoalLevel(engine::Runtime& runtime, const std::shared_ptr<Variables>& variables) {
  engine::SceneObject& island = runtime.CreateObject("Island");
  island.SetActive(false);
  island.AddComponent<Island>();
  variables->level.island = &island;

  engine::SceneObject& track = runtime.CreateObject("FinishTrack");
  track.SetActive(false);
  LevelWin& win = track.AddComponent<LevelWin>();
  win.playerLevelWin = &track.AddComponent<PlayerLevelWin>();
  engine::SplineComputer& spline = track.AddComponent<engine::SplineComputer>();
  spline.SetType(engine::SplineType::Linear);
  spline.SetPoints({{.position = {0.0f, 0.0f, 0.0f}}, {.position = {0.0f, 0.0f, 20.0f}}});
  win.spline = &spline;
  win.variables = variables;
  variables->level.levelWins = {&track};

  engine::SceneObject& levelObject = runtime.CreateObject("Level");
  levelObject.SetActive(false);
  LevelBase& level = levelObject.AddComponent<LevelBase>();
  engine::SceneObject& goalObject = runtime.CreateChild(levelObject, "Goal");
  goalObject.GetTransform().SetPosition({0.0f, 0.0f, 60.0f});
  SegmentGoal& goal = goalObject.AddComponent<SegmentGoal>();
  goal.levelWinSpawn = &runtime.CreateChild(goalObject, "LevelWinSpawn");
  goal.variables = variables;
  levelObject.SetActive(true);
  return level;
}

}  // namespace player_test
