#pragma once
// StartLevelOption: the program's "--level N" (N >= 1): the run starts at level
// N, set as the saved level before the run mode's first load. A game option, so
// the game takes it off the command line before the engine parses the rest.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"

struct StartLevelOption final : public engine::RuntimeService {
  static constexpr const char* FLAG = "--level";
  static constexpr const char* USAGE = "  --level N            start at level N (1 or more), saved as the current level\n";

  struct Parsed {
    std::optional<int> level;  // none when the flag is not given
    std::string error;         // set when the flag is given without a level number of 1 or more
  };

  explicit StartLevelOption(engine::Runtime&) {}
  static StartLevelOption& Of(engine::Runtime& runtime) { return runtime.Service<StartLevelOption>(); }

  /// Removes every "--level N" from args; the last one counts.
  static Parsed Take(std::vector<std::string>& args);

  std::optional<int> level;
};
