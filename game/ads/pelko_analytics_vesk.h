#pragma once
// PelkoAnalyticsVesk: the analytics facade over the publisher SDK's analytics
// client. Level starts carry the level id; completions and failures carry
// nothing (the score overloads report as the one-argument ones).

#include <string>

#include "engine/sdk/analytics_client.h"
#include "game/framework/ads/pelko_analytics.h"

namespace Ads {

class PelkoAnalyticsVesk final : public PelkoBase::PelkoAnalytics {
 public:
  /// The client must outlive the facade (it is a service of the runtime Main lives in).
  explicit PelkoAnalyticsVesk(engine::AnalyticsClient& client) : client_(client) {}

  void OnLevelStarted(int level) override;
  void OnLevelCompleted(int level) override;
  void OnLevelCompleted(int level, int score) override;
  void OnLevelFailed(int level) override;
  void OnLevelFailed(int level, int score) override;
  void TrackDesignEvent(const std::string& eventName, float eventValue) override;
  void TrackAttributionEvent(const std::string& eventName) override;

  /// The level in decimal with at least three digits: 7 gives "007", 1234 "1234",
  /// -7 "-007" (the sign goes before the padded digits).
  static std::string LevelId(int level);

 private:
  engine::AnalyticsClient& client_;
};

}  // namespace Ads
