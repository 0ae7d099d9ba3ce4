#pragma once
// Reading what `moneyrun --headless --autoplay` writes: its summary lines
// ("level 3: goal, money 120, gates 2", one per level as it ends) and the error
// lines of its standard error (the log's "error: ..." lines and sanitizer reports).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

struct SummaryLine {
  int level = 0;
  std::string outcome;  // goal, vehicle, failed, stuck or playing
};

inline std::optional<SummaryLine> ParseSummaryLine(const std::string& line) {
  char outcome[16] = {};
  int level = 0;
  long long money = 0;
  int gates = 0;
  int used = 0;
  if (std::sscanf(line.c_str(), "level %d: %15[a-z], money %lld, gates %d%n", &level, outcome, &money, &gates, &used) !=
          4 ||
      used != static_cast<int>(line.size())) {
    return std::nullopt;
  }
  const std::string name = outcome;
  if (name != "goal" && name != "island" && name != "vehicle" && name != "failed" && name != "stuck" &&
      name != "playing")
    return std::nullopt;
  return SummaryLine{level, name};
}

/// The lines of a program's standard error that report an error.
inline std::vector<std::string> ErrorLines(const std::filesystem::path& standardError) {
  std::vector<std::string> errors;
  std::ifstream in(standardError);
  for (std::string line; std::getline(in, line);) {
    const bool logged = line.starts_with("error: ");
    const bool sanitizer =
        line.find("ERROR: ") != std::string::npos || line.find("runtime error:") != std::string::npos;
    if (logged || sanitizer) errors.push_back(line);
  }
  return errors;
}

}  // namespace test_support
