#include "game/screens/screen_types.h"

#include "engine/scene/reflection.h"
#include "game/screens/end_flow/counters/game_done_income.h"
#include "game/screens/end_flow/counters/game_done_net_worth.h"
#include "game/screens/end_flow/game_done_panel.h"
#include "game/screens/end_flow/game_over_panel.h"
#include "game/screens/end_flow/leaderboard/game_done_leaderboard.h"
#include "game/screens/end_flow/leaderboard/leaderboard_player.h"
#include "game/screens/end_flow/multipliers/game_done_bonus_level_rv.h"
#include "game/screens/end_flow/multipliers/game_done_bonus_multiplier.h"
#include "game/screens/end_flow/multipliers/game_done_extra_multiplier.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/home/rate_overlay.h"
#include "game/screens/home/world_overlay.h"
#include "game/screens/hud/chest_room.h"
#include "game/screens/hud/ingame_panel.h"
#include "game/screens/hud/run_overlays.h"
#include "game/screens/rewards/reward_panel.h"

void RegisterScreenTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<MainPanel>();
  registry.Add<RateOverlay>();
  registry.Add<IngamePanel>();
  registry.Add<CrashOverlay>();
  registry.Add<ExecutiveOverlay>();
  registry.Add<UpgradeOverlay>();
  registry.Add<DowngradeOverlay>();
  registry.Add<ChestRoom>();
  registry.Add<GameDonePanel>();
  registry.Add<GameDoneIncome>();
  registry.Add<GameDoneNetWorth>();
  registry.Add<GameDoneLeaderboard>();
  registry.Add<LeaderboardPlayer>();
  registry.Add<GameOverPanel>();
  registry.Add<GameDoneExtraMultiplier>();
  registry.Add<GameDoneBonusMultiplier>();
  registry.Add<GameDoneBonusLevelRv>();
  registry.Add<WorldOverlay>();
  registry.Add<IdleEarningsPanel>();
  registry.Add<DailyPanel>();
  registry.Add<CityBuilderRewardPanel>();
}
