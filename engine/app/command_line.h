#pragma once
// The program's command line. Unknown flags and bad values are usage errors.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace engine::app {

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
  std::string screenshot;  // write the last frame here before quitting
  std::string remoteConfig;  // JSON file the remote-config client reads; empty: built-in defaults
  bool autoplay = false;     // the game's bot plays
  std::optional<int> levels;  // autoplay: levels to play before quitting
  /// autoplay: the values of the game's bot flags, by flag name without the dashes.
  std::map<std::string, std::string> botSettings;
};

/// A flag of the game's bot: "--name VALUE" with VALUE one of `choices`;
/// `choices.front()` is the default.
struct BotFlag {
  std::string name;
  std::vector<std::string> choices;
  std::string help;
};

struct ParseResult {
  std::optional<Options> options;  // none: see error
  std::string error;               // what was wrong, for the usage message
  bool helpRequested = false;
};

/// Bot flags are only accepted with --autoplay, as is --levels; every bot flag
/// not given gets its default in Options::botSettings when autoplay is on.
ParseResult ParseCommandLine(const std::vector<std::string>& args, const std::vector<BotFlag>& botFlags = {});
std::string Usage(const std::string& program, const std::vector<BotFlag>& botFlags = {});

}  // namespace engine::app
