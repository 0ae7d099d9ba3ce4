#pragma once
// Reading what `moneyrun --headless --autoplay` writes: its summary lines
// ("level 3: goal, money 120, banked 840, gates 2, island, items 1", one per level once it is final; a bonus
// level's starts "bonus level 3:"; with the city builder on it goes on ", claimed 0, spent 1500, unlocked 1,
// upgraded 2") and the error
// lines of its standard error (the log's "error: ..." lines and sanitizer reports).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

struct SummaryLine {
  int level = 0;
  bool bonus = false;
  std::string outcome;  // goal, vehicle, failed, stuck or playing
  long long money = 0;
  long long banked = 0;
  int gates = 0;
  bool island = false;
  int items = 0;
  /// The city builder's fields, when the line has them.
  struct City {
    long long claimed = 0;
    long long spent = 0;
    int unlocked = 0;
    int upgraded = 0;
  };
  std::optional<City> city;
};

inline std::optional<SummaryLine> ParseSummaryLine(std::string line) {
  char outcome[16] = {};
  SummaryLine parsed;
  constexpr std::string_view BONUS = "bonus ";
  parsed.bonus = line.starts_with(BONUS);
  if (parsed.bonus) line.erase(0, BONUS.size());
  int used = 0;
  if (std::sscanf(line.c_str(), "level %d: %15[a-z], money %lld, banked %lld, gates %d, %n", &parsed.level, outcome,
                  &parsed.money, &parsed.banked, &parsed.gates, &used) != 5 ||
      used == 0) {
    return std::nullopt;
  }
  const std::string rest = line.substr(static_cast<std::size_t>(used));
  const std::size_t comma = rest.find(',');
  const std::string place = rest.substr(0, comma);
  if (place != "island" && place != "no island") return std::nullopt;
  parsed.island = place == "island";
  int items = 0;
  int itemsEnd = 0;
  if (comma == std::string::npos || std::sscanf(rest.c_str() + comma, ", items %d%n", &items, &itemsEnd) != 1 ||
      items < 0)
    return std::nullopt;
  parsed.items = items;
  std::size_t end = comma + static_cast<std::size_t>(itemsEnd);
  if (end != rest.size()) {
    SummaryLine::City city;
    int cityEnd = 0;
    if (std::sscanf(rest.c_str() + end, ", claimed %lld, spent %lld, unlocked %d, upgraded %d%n", &city.claimed,
                    &city.spent, &city.unlocked, &city.upgraded, &cityEnd) != 4)
      return std::nullopt;
    end += static_cast<std::size_t>(cityEnd);
    parsed.city = city;
  }
  if (end != rest.size()) return std::nullopt;
  parsed.outcome = outcome;
  const std::string& name = parsed.outcome;
  if (name != "goal" && name != "vehicle" && name != "failed" && name != "stuck" && name != "playing")
    return std::nullopt;
  return parsed;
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
