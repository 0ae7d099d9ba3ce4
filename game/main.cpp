// moneyrun: the game's program entry.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "game/app/config/account_settings.h"
#include "game/app/save/save_location.h"
#if MONEYRUN_DEV_TOOLS
#include "game/app/debug/debug_tools.h"
#endif
#include "game/game_types.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  engine::app::GameEntry game;
  game.setUp = [](engine::Runtime& runtime, const engine::app::Options& options) {
    RegisterGameTypes();
    SaveLocation::Of(runtime).SetFolder(options.dataDir);
    AccountSettings::Of(runtime).Load(std::filesystem::path(options.contentDir) / "Settings" / "account.json");
#if MONEYRUN_DEV_TOOLS
    AddDebugTools(runtime);
#endif
  };
  return engine::app::RunApplication(args, game);
}
