/*
 * Describes the level flag to the command line and turns its parsed text into a number.
 */
#include "game/app/main/start_level_option.h"

#include <charconv>
#include <string>

engine::app::GameFlag StartLevelOption::Flag() {
  return {.name = FLAG,
          .choices = {},
          .help = "start at level N, saved as the current level",
          .minimum = MIN_LEVEL,
          .maximum = MAX_LEVEL};
}

std::optional<int> StartLevelOption::From(const engine::app::Options& options) {
  const auto it = options.gameSettings.find(FLAG);
  if (it == options.gameSettings.end()) return std::nullopt;
  int level = 0;
  const std::string& text = it->second;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
  // Parsing stops at the first non-digit, so "12a" yields 12 with end before the text's end and is
  // refused, as are 0 and overflowing numbers.
  if (ec != std::errc() || end != text.data() + text.size() || level < MIN_LEVEL || level > MAX_LEVEL) {
    return std::nullopt;
  }
  return level;
}
