#include "game/framework/ads/pelko_analytics.h"

#include <fmt/format.h>

#include <cstdint>

namespace PelkoBase {

std::string PelkoAnalytics::LevelToString(int level) {
  // Widened first: the magnitude of the smallest int does not fit an int.
  const std::int64_t wide = level;
  return wide < 0 ? fmt::format("-{:04}", -wide) : fmt::format("{:04}", wide);
}

}  // namespace PelkoBase
