#pragma once
// RecordingAnalytics: analytics that keep every report as one line, in order:
// "started 4", "completed 4", "failed 5", "design GatePicked:Media:3",
// "attribution Level_achieved_5"; the design events' values in designValues.

#include <string>
#include <vector>

#include "game/framework/ads/pelko_analytics.h"

namespace game_test {

class RecordingAnalytics final : public PelkoBase::PelkoAnalytics {
 public:
  void OnLevelStarted(int level) override { calls.push_back("started " + std::to_string(level)); }
  void OnLevelCompleted(int level) override { calls.push_back("completed " + std::to_string(level)); }
  void OnLevelCompleted(int level, int) override { OnLevelCompleted(level); }
  void OnLevelFailed(int level) override { calls.push_back("failed " + std::to_string(level)); }
  void OnLevelFailed(int level, int) override { OnLevelFailed(level); }
  void TrackDesignEvent(const std::string& name, float value) override {
    calls.push_back("design " + name);
    designValues.push_back(value);
  }
  void TrackAttributionEvent(const std::string& name) override { calls.push_back("attribution " + name); }

  std::vector<std::string> calls;
  std::vector<float> designValues;  // of the design events, in order
};

}  // namespace game_test
