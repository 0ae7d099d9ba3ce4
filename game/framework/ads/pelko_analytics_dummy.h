#pragma once

#include "game/framework/ads/pelko_analytics.h"

namespace PelkoBase {

/// Analytics without an analytics service: every report is dropped.
class PelkoAnalyticsDummy final : public PelkoAnalytics {
 public:
  void OnLevelStarted(int) override {}
  void OnLevelCompleted(int) override {}
  void OnLevelCompleted(int, int) override {}
  void OnLevelFailed(int) override {}
  void OnLevelFailed(int, int) override {}
  void TrackDesignEvent(const std::string&, float) override {}
  void TrackAttributionEvent(const std::string&) override {}
};

}  // namespace PelkoBase
