/*
 * Adds the concrete screen classes to the engine's type registry. The shared bases TimedOverlay,
 * TitleOverlay and RewardPanel are left out: their constructors are protected, so they serve only
 * as parts of the classes added here. A new screen needs its own include and Add line before
 * content can name it.
 */
#include "game/screens/screen_types.h"

#include "engine/scene/reflection.h"
#include "game/screens/end_flow/game_done_panel.h"
#include "game/screens/end_flow/game_over_panel.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/home/rate_overlay.h"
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
  registry.Add<GameOverPanel>();
  registry.Add<IdleEarningsPanel>();
  registry.Add<DailyPanel>();
  registry.Add<CityBuilderRewardPanel>();
}
