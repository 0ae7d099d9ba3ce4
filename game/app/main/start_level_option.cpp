#include "game/app/main/start_level_option.h"

#include <charconv>
#include <fmt/format.h>

StartLevelOption::Parsed StartLevelOption::Take(std::vector<std::string>& args) {
  Parsed parsed;
  for (std::size_t i = 0; i < args.size();) {
    if (args[i] != FLAG) {
      ++i;
      continue;
    }
    if (i + 1 >= args.size()) {
      parsed.error = fmt::format("{} needs a value", FLAG);
      return parsed;
    }
    const std::string& text = args[i + 1];
    int level = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (ec != std::errc() || end != text.data() + text.size() || level < 1) {
      parsed.error = fmt::format("bad value for {}: \"{}\"", FLAG, text);
      return parsed;
    }
    parsed.level = level;
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
  }
  return parsed;
}
