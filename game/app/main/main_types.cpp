/*
 * Adds Main, the main scene's assets and the stock records to the type registry. StockPick and
 * StockResult are plain structs rather than assets, yet they register through the same call.
 */
#include "game/app/main/main_types.h"

#include "engine/scene/reflection.h"
#include "game/app/main/game_values.h"
#include "game/app/main/main.h"
#include "game/app/main/test_variables.h"

void RegisterMainTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<Main>();
  registry.Add<TestVariables>();
  registry.Add<StockData>();
  registry.Add<StockPick>();
  registry.Add<StockResult>();
  registry.Add<GameStateValue>();
  registry.Add<LevelTypeValue>();
  registry.Add<StockValue>();
  registry.Add<StockPickedValue>();
  registry.Add<StockResultValue>();
  registry.Add<BonusGoalProgressValue>();
}
