#pragma once
// The game's observable value assets: one shared asset of each is authored and
// named by every component that publishes or follows it.

#include <memory>

#include "game/app/main/bonus_goal_progress.h"
#include "game/app/main/game_state.h"
#include "game/app/main/level_type.h"
#include "game/app/main/stock_data.h"
#include "game/app/main/stock_pick.h"
#include "game/app/main/stock_result.h"
#include "game/framework/core/base_value.h"

class GameStateValue final : public PelkoBase::BaseValue<GameState> {};
class LevelTypeValue final : public PelkoBase::BaseValue<LevelType> {};
class StockValue final : public PelkoBase::BaseValue<std::shared_ptr<StockData>> {};
class StockPickedValue final : public PelkoBase::BaseValue<StockPick> {};
class StockResultValue final : public PelkoBase::BaseValue<StockResult> {};
class BonusGoalProgressValue final : public PelkoBase::BaseValue<BonusGoalProgress> {};
