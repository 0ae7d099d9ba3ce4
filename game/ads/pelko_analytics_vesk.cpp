#include "game/ads/pelko_analytics_vesk.h"

#include <fmt/format.h>

#include <cstdint>

namespace Ads {

void PelkoAnalyticsVesk::OnLevelStarted(int level) { client_.LevelStarted(LevelId(level)); }
void PelkoAnalyticsVesk::OnLevelCompleted(int /*level*/) { client_.LevelCompleted(); }
void PelkoAnalyticsVesk::OnLevelCompleted(int level, int /*score*/) { OnLevelCompleted(level); }
void PelkoAnalyticsVesk::OnLevelFailed(int /*level*/) { client_.LevelFailed(); }
void PelkoAnalyticsVesk::OnLevelFailed(int level, int /*score*/) { OnLevelFailed(level); }

void PelkoAnalyticsVesk::TrackDesignEvent(const std::string& eventName, float eventValue) {
  client_.DesignEvent(eventName, eventValue);
}

void PelkoAnalyticsVesk::TrackAttributionEvent(const std::string& eventName) { client_.AttributionEvent(eventName); }

std::string PelkoAnalyticsVesk::LevelId(int level) {
  // Widened first: the magnitude of the smallest int does not fit an int.
  const std::int64_t wide = level;
  return wide < 0 ? fmt::format("-{:03}", -wide) : fmt::format("{:03}", wide);
}

}  // namespace Ads
