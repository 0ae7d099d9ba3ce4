#pragma once
// The program's command line. Unknown flags and bad values are usage errors.

#include <cstdint>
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
};

struct ParseResult {
  std::optional<Options> options;  // none: see error
  std::string error;               // what was wrong, for the usage message
  bool helpRequested = false;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage(const std::string& program);

}  // namespace engine::app
