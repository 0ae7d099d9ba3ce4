/*
 * Takes the program from its arguments to its exit code. Arguments and folders are checked first,
 * while a fault can still end the run without a runtime. Then the runtime is built, its services
 * get their settings, the game's setUp runs, the bot is made if one plays, and the first scene
 * loads. The headless or windowed loop runs the frames, after which the quit message, the saving
 * of preferences and the bot's last lines follow in that order.
 */
#include "engine/app/application.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/app/bot_driver.h"
#include "engine/app/device_clock.h"
#include "engine/app/error_watch.h"
#include "engine/app/headless_loop.h"
#include "engine/app/quit_signals.h"
#include "engine/app/start_failure_box.h"
#include "engine/app/windowed_loop.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/device/sdl_rumble.h"
#include "engine/sdk/ad_simulation.h"
#include "engine/sdk/analytics_client.h"
#include "engine/sdk/remote_config_client.h"

#ifndef MONEYRUN_DEFAULT_CONTENT_DIR
#define MONEYRUN_DEFAULT_CONTENT_DIR "content"
#endif

namespace engine::app {
namespace {

namespace fs = std::filesystem;

std::string DefaultDataDir() {
  // A variable that is set but empty counts as not set. With HOME=/home/a and no XDG_DATA_HOME the
  // result is /home/a/.local/share/moneyrun; with neither, a folder relative to the working
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "moneyrun").string();
  if (const char* home = std::getenv("HOME"); home && *home) {
    return (fs::path(home) / ".local" / "share" / "moneyrun").string();
  }
  return "moneyrun-data";
}

// The flag wins, then a "content" folder in the working directory, then the path built into the
// program. Whether the result exists is checked by the caller.
std::string ResolveContentDir(const Options& options) {
  if (!options.contentDir.empty()) return options.contentDir;
  if (fs::is_directory("content")) return "content";
  return MONEYRUN_DEFAULT_CONTENT_DIR;
}

}  // namespace

int RunApplication(const std::vector<std::string>& args, const GameEntry& game) {
  ParseResult parsed = ParseCommandLine(args, game.flags);
  if (parsed.helpRequested) {
    std::fputs(Usage(game.programName, game.flags).c_str(), stdout);
    return kExitOk;
  }
  if (parsed.options && parsed.options->autoplay && !game.makeBot) {
    // The parser does not know whether the game has a bot. Dropping the options sends this case
    // through the same usage error as a bad flag.
    parsed.options.reset();
    parsed.error = "this program has no bot";
  }
  if (!parsed.options) {
    std::fprintf(stderr, "%s: %s\n%s", game.programName.c_str(), parsed.error.c_str(),
                 Usage(game.programName, game.flags).c_str());
    return kExitUsage;
  }
  Options options = *parsed.options;
  options.contentDir = ResolveContentDir(options);
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  // Faults found before the runtime exists: on the standard error and, for a player at a window, in a box.
  const auto cannotStart = [&](const std::string& reason) {
    std::fprintf(stderr, "%s: %s\n", game.programName.c_str(), reason.c_str());
    if (!options.headless) ShowStartFailure(game.programName, reason, nullptr);
    return kExitFailed;
  };
  if (!fs::is_directory(options.contentDir)) return cannotStart("content folder not found: " + options.contentDir);
  // A folder that already exists is no error here, and with the error_code overload a failure is
  // reported through ec instead of thrown.
  std::error_code ec;
  fs::create_directories(options.dataDir, ec);
  if (ec) return cannotStart("cannot create data folder " + options.dataDir + ": " + ec.message());
  if (!options.screenshot.empty()) {
    // Checked before the run, so that a long run does not end with a picture it cannot write. A
    // bare file name has an empty parent path and goes to the working directory.
    const fs::path folder = fs::path(options.screenshot).parent_path();
    if (!folder.empty() && !fs::is_directory(folder)) {
      return cannotStart("cannot write the screenshot " + options.screenshot + ": no folder " + folder.string());
    }
    if (options.headless) {
      Log::Warning("--screenshot: a headless run draws no frame, so {} is not written", options.screenshot);
    }
  }

  InstallQuitSignalHandlers();
  // Declared before the runtime and therefore destroyed after it.
  ErrorWatch errors;
  Runtime runtime;
  // Headless runs are heard by nobody: they never touch the audio system.
  AudioOutput::Of(runtime).silent = options.headless;
  // Nor felt: a window's run rumbles on a haptic device when one is plugged in.
  if (!options.headless) {
    if (std::unique_ptr<SdlRumble> rumble = SdlRumble::Open()) Vibration::Of(runtime).SetBackend(std::move(rumble));
  }
  if (options.seed) runtime.GetRandom().Seed(*options.seed);
  if (options.now) runtime.SetDeviceClock(std::make_unique<FrameDrivenDeviceClock>(*options.now, runtime.GetClock()));
  Resources& resources = Resources::Of(runtime);
  resources.SetContentRoot(options.contentDir);
  resources.InstallSceneSource(runtime);
  Preferences::Of(runtime).SetFolder(options.dataDir);
  AnalyticsClient::Of(runtime).SetOutput(fs::path(options.dataDir) / "analytics.jsonl");
  // The program is the phone: its ad services are the simulation's.
  AdSimulation::Of(runtime).Start(options.ads);
  if (!options.remoteConfig.empty()) RemoteConfigClient::Of(runtime).SetSourceFile(options.remoteConfig);
  // The seed, clock, content and data folders are set by now, so the game's start-up can already
  // use them. The bot comes later because makeBot may need what setUp registers.
  if (game.setUp) game.setUp(runtime, options);
  if (options.autoplay) {
    BotDriver::Of(runtime).SetBot(game.makeBot(runtime, options));
    BotDriver::Of(runtime).SetSummaryOutput(stdout);
  }
  runtime.LoadScene(options.scene);

  const bool finished =
      options.headless ? RunHeadless(runtime, options) : RunWindowed(runtime, options, errors, game.programName);
  // Sent before the save, so that preferences changed in answer to the quit message are still
  // written.
  runtime.SendApplicationQuit();
  Preferences::Of(runtime).Save();
  if (options.autoplay) BotDriver::Of(runtime).WriteLastSummaryLines();
  return finished && errors.Errors() == 0 ? kExitOk : kExitFailed;
}

}  // namespace engine::app
