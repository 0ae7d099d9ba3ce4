#include "engine/app/application.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/app/bot_driver.h"
#include "engine/app/device_clock.h"
#include "engine/app/headless_loop.h"
#include "engine/app/quit_signals.h"
#include "engine/app/windowed_loop.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/sdk/remote_config_client.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_system.h"

#ifndef MONEYRUN_DEFAULT_CONTENT_DIR
#define MONEYRUN_DEFAULT_CONTENT_DIR "content"
#endif

namespace engine::app {
namespace {

namespace fs = std::filesystem;

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "moneyrun").string();
  if (const char* home = std::getenv("HOME"); home && *home) {
    return (fs::path(home) / ".local" / "share" / "moneyrun").string();
  }
  return "moneyrun-data";
}

std::string ResolveContentDir(const Options& options) {
  if (!options.contentDir.empty()) return options.contentDir;
  if (fs::is_directory("content")) return "content";
  return MONEYRUN_DEFAULT_CONTENT_DIR;
}

// Counts error lines while passing every line on to the previous handler.
class ErrorCounter {
 public:
  ErrorCounter() {
    previous_ = SetLogHandler([this](LogLevel level, std::string_view message) {
      if (level == LogLevel::Error) ++errors_;
      previous_(level, message);
    });
  }
  ~ErrorCounter() { SetLogHandler(std::move(previous_)); }
  int Errors() const { return errors_; }

 private:
  LogHandler previous_;
  int errors_ = 0;
};

}  // namespace

int RunApplication(const std::vector<std::string>& args, const GameEntry& game) {
  ParseResult parsed = ParseCommandLine(args, game.flags);
  if (parsed.helpRequested) {
    std::fputs(Usage(game.programName, game.flags).c_str(), stdout);
    return kExitOk;
  }
  if (parsed.options && parsed.options->autoplay && !game.makeBot) {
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
  if (!fs::is_directory(options.contentDir)) {
    std::fprintf(stderr, "%s: content folder not found: %s\n", game.programName.c_str(), options.contentDir.c_str());
    return kExitFailed;
  }
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  std::error_code ec;
  fs::create_directories(options.dataDir, ec);
  if (ec) {
    std::fprintf(stderr, "%s: cannot create data folder %s: %s\n", game.programName.c_str(),
                 options.dataDir.c_str(), ec.message().c_str());
    return kExitFailed;
  }

  InstallQuitSignalHandlers();
  ErrorCounter errors;
  Runtime runtime;
  if (options.seed) runtime.GetRandom().Seed(*options.seed);
  if (options.now) runtime.SetDeviceClock(std::make_unique<FrameDrivenDeviceClock>(*options.now, runtime.GetClock()));
  Resources& resources = Resources::Of(runtime);
  resources.SetContentRoot(options.contentDir);
  resources.InstallSceneSource(runtime);
  Preferences::Of(runtime).SetFolder(options.dataDir);
  if (!options.remoteConfig.empty()) RemoteConfigClient::Of(runtime).SetSourceFile(options.remoteConfig);
  // Texts that name no font use the content folder's, wherever the program was started from.
  const fs::path defaultFont = fs::path(options.contentDir) / "fonts" / "DejaVuSans.ttf";
  if (fs::exists(defaultFont)) UiSystem::Of(runtime).SetDefaultFont(Font::Load(defaultFont.string()));
  if (game.setUp) game.setUp(runtime, options);
  if (options.autoplay) {
    BotDriver::Of(runtime).SetBot(game.makeBot(runtime, options));
    BotDriver::Of(runtime).SetSummaryOutput(stdout);
  }
  runtime.LoadScene(options.scene);

  const bool finished = options.headless ? RunHeadless(runtime, options) : RunWindowed(runtime, options);
  runtime.SendApplicationQuit();
  Preferences::Of(runtime).Save();
  if (options.autoplay) BotDriver::Of(runtime).WriteLastSummaryLines();
  if (!finished) return kExitFailed;
  return options.headless && errors.Errors() > 0 ? kExitFailed : kExitOk;
}

}  // namespace engine::app
