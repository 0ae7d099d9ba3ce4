#pragma once
// The program's command line. Unknown flags and bad values are usage errors,
// and so is a number outside its flag's range: nothing is clamped or narrowed.
// Parsing has no side effects (no output, no exit), so any argv may be fed to it.

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/sdk/ad_simulation_settings.h"

namespace engine::app {

/// The largest window side --window accepts, in pixels.
inline constexpr int MAX_WINDOW_SIDE = 16384;

struct Options {
  bool headless = false;
  std::string contentDir;  // empty: the default content folder
  std::string dataDir;     // empty: the default per-user data folder
  std::string scene = "Boot";
  std::optional<std::int64_t> frames;  // headless: frames to run; windowed: frames before quitting
  double dt = 1.0 / 60.0;              // headless frame step in seconds
  std::optional<std::uint64_t> seed;   // the runtime's global generator
  std::optional<DateTime> now;         // the device clock starts here and moves with the frames
  int windowWidth = 540;
  int windowHeight = 960;
  std::string screenshot;     // write the last frame here before quitting
  std::string remoteConfig;   // JSON file the remote-config client reads; empty: built-in defaults
  bool autoplay = false;      // the game's bot plays
  std::optional<int> levels;  // autoplay: levels to play before quitting
  /// The ad simulation (--ads); its close mode defaults to timer headless and to button in a window.
  AdSimulationSettings ads;
  /// The values of the game's flags (see GameFlag), by flag name without the dashes.
  std::map<std::string, std::string> gameSettings;
};

/// A flag the game adds to the command line: "--name VALUE". VALUE is one of
/// `choices`, whose first is the default, or, without choices, a whole number
/// from `minimum` to `maximum` with no default. An autoplay flag is the bot's:
/// it needs --autoplay.
struct GameFlag {
  std::string name;
  std::vector<std::string> choices = {};  // empty: a whole number
  std::string help;
  bool autoplay = false;
  int minimum = 1;
  int maximum = std::numeric_limits<int>::max();
};

struct ParseResult {
  std::optional<Options> options;  // none: see error
  std::string error;               // what was wrong, for the usage message
  bool helpRequested = false;
};

/// Autoplay flags are only accepted with --autoplay, as is --levels. A choice
/// flag not given gets its default in Options::gameSettings whenever it applies
/// (an autoplay flag only with --autoplay); a number flag not given is absent.
ParseResult ParseCommandLine(const std::vector<std::string>& args, const std::vector<GameFlag>& gameFlags = {});
std::string Usage(const std::string& program, const std::vector<GameFlag>& gameFlags = {});

}  // namespace engine::app
