#pragma once
// StartLevelOption: the program's "--level N" (1 <= N <= MAX_LEVEL): the run
// starts at level N, set as the saved level before the run mode's first load.
// The ceiling keeps the saved level, which grows by one per level won, far from
// the end of its int.

#include <optional>

#include "engine/app/command_line.h"
#include "engine/scene/runtime.h"

struct StartLevelOption final : public engine::RuntimeService {
  static constexpr const char* FLAG = "level";
  static constexpr int MIN_LEVEL = 1;
  static constexpr int MAX_LEVEL = 1'000'000;

  explicit StartLevelOption(engine::Runtime&) {}
  static StartLevelOption& Of(engine::Runtime& runtime) { return runtime.Service<StartLevelOption>(); }

  /// The command-line flag; the command line refuses a value that is not a whole number from MIN_LEVEL to MAX_LEVEL.
  static engine::app::GameFlag Flag();
  /// The level the parsed command line asks for; none without the flag.
  static std::optional<int> From(const engine::app::Options& options);

  std::optional<int> level;
};
