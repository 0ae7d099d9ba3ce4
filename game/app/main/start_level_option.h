#pragma once
// StartLevelOption: the program's "--level N" (N >= 1): the run starts at level
// N, set as the saved level before the run mode's first load.

#include <optional>

#include "engine/app/command_line.h"
#include "engine/scene/runtime.h"

struct StartLevelOption final : public engine::RuntimeService {
  static constexpr const char* FLAG = "level";

  explicit StartLevelOption(engine::Runtime&) {}
  static StartLevelOption& Of(engine::Runtime& runtime) { return runtime.Service<StartLevelOption>(); }

  /// The command-line flag; the command line rejects a value that is not a whole number of 1 or more.
  static engine::app::GameFlag Flag();
  /// The level the parsed command line asks for; none without the flag.
  static std::optional<int> From(const engine::app::Options& options);

  std::optional<int> level;
};
