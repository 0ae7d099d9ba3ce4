/*
 * Adds goal, island, checkpoint and obstacle types to the engine's type registry in one call,
 * which has to come before loading content that names them.
 */
#include "game/track/track_types.h"

#include "engine/scene/reflection.h"
#include "game/track/checkpoints/checkpoint.h"
#include "game/track/checkpoints/crash_checkpoint.h"
#include "game/track/goal/goal_floor.h"
#include "game/track/goal/level_win.h"
#include "game/track/goal/player_level_win.h"
#include "game/track/goal/win_vehicle_helicopter.h"
#include "game/track/goal/win_vehicle_rocket.h"
#include "game/track/goal/win_vehicle_super_bike.h"
#include "game/track/island/island.h"
#include "game/track/island/island_platform.h"
#include "game/track/obstacles/gold_digger.h"
#include "game/track/obstacles/obstacle_slot_machine.h"
#include "game/track/obstacles/obstacle_surfboard.h"

void RegisterTrackTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  // Registration is explicit, one Add for each class. A new type that content should name needs
  // both its include above and a line here; the include alone registers nothing in this function.
  registry.Add<GoalFloor>();
  registry.Add<LevelWin>();
  registry.Add<PlayerLevelWin>();
  registry.Add<WinVehicleHelicopter>();
  registry.Add<WinVehicleRocket>();
  registry.Add<WinVehicleSuperBike>();
  registry.Add<Island>();
  registry.Add<IslandPlatform>();
  registry.Add<Checkpoint>();
  registry.Add<CrashCheckpoint>();
  registry.Add<GoldDigger>();
  registry.Add<ObstacleSlotMachine>();
  registry.Add<ObstacleSurfboard>();
}
