// moneyrun: the game's program entry.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "game/app/config/account_settings.h"
#include "game/app/main/start_level_option.h"
#include "game/app/save/save_location.h"
#if MONEYRUN_DEV_TOOLS
#include "game/app/debug/debug_tools.h"
#include "game/run/mode/level_mode.h"
#endif
#include "game/game_types.h"
#include "game/player/autoplay/autoplay_setup.h"

int main(int argc, char** argv) {
  engine::app::GameEntry game;
  game.setUp = [](engine::Runtime& runtime, const engine::app::Options& options) {
    // Runs before the other steps because content can name a type only once it is registered.
    RegisterGameTypes();
    StartLevelOption::Of(runtime).level = StartLevelOption::From(options);
    SaveLocation::Of(runtime).SetFolder(options.dataDir);
    // A contentDir of "content" gives content/Settings/account.json.
    AccountSettings::Of(runtime).Load(std::filesystem::path(options.contentDir) / "Settings" / "account.json");
#if MONEYRUN_DEV_TOOLS
    AddDebugTools(runtime, [] {
      // With no current level the restart request does nothing.
      if (LevelMode* mode = LevelMode::Current()) mode->RestartLevel();
    });
#endif
  };
  game.makeBot = MakeAutoplayBot;
  game.flags = AutoplayFlags();
  // Appended after the assignment above, which would otherwise overwrite it.
  game.flags.push_back(StartLevelOption::Flag());
  // Skips argv[0], the program name, so only the real arguments are passed on.
  return engine::app::RunApplication(std::vector<std::string>(argv + 1, argv + argc), game);
}
