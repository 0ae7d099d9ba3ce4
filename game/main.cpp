// moneyrun: the game's program entry.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "game/app/config/account_settings.h"
#include "game/app/main/start_level_option.h"
#include "game/app/save/save_location.h"
#if MONEYRUN_DEV_TOOLS
#include "game/app/debug/debug_tools.h"
#endif
#include "game/game_types.h"
#include "game/player/autoplay/autoplay_setup.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const StartLevelOption::Parsed startLevel = StartLevelOption::Take(args);
  if (!startLevel.error.empty()) {
    std::fprintf(stderr, "moneyrun: %s\n%s", startLevel.error.c_str(), StartLevelOption::USAGE);
    return engine::app::kExitUsage;
  }
  engine::app::GameEntry game;
  game.setUp = [level = startLevel.level](engine::Runtime& runtime, const engine::app::Options& options) {
    RegisterGameTypes();
    StartLevelOption::Of(runtime).level = level;
    SaveLocation::Of(runtime).SetFolder(options.dataDir);
    AccountSettings::Of(runtime).Load(std::filesystem::path(options.contentDir) / "Settings" / "account.json");
#if MONEYRUN_DEV_TOOLS
    AddDebugTools(runtime);
#endif
  };
  game.makeBot = MakeAutoplayBot;
  game.botFlags = AutoplayFlags();
  return engine::app::RunApplication(args, game);
}
