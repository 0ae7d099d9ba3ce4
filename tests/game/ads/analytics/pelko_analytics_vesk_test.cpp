/*
 * Checks how level numbers become text ids and what each analytics report looks like when it
 * leaves the client. A listener on the client keeps the last event, and each case makes one report
 * and compares that event with the expected fields.
 */
#include "game/ads/pelko_analytics_vesk.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using Ads::PelkoAnalyticsVesk;

TEST(PelkoAnalyticsVeskLevelId, PadsToThreeDigits) {
  struct Case {
    int level;
    const char* id;
  };
  // The sign stands outside the three digits, so -7 gives "-007", and longer numbers are not cut.
  // INT_MIN is included because its magnitude does not fit in an int.
  for (const Case& c : {Case{7, "007"}, Case{42, "042"}, Case{0, "000"}, Case{999, "999"}, Case{1234, "1234"},
                        Case{-7, "-007"}, Case{-1234, "-1234"}, Case{INT_MIN, "-2147483648"}}) {
    EXPECT_EQ(PelkoAnalyticsVesk::LevelId(c.level), c.id) << c.level;
  }
}

// Each facade report as the client writes it: completions and failures carry
// no level, with or without a score.
TEST(PelkoAnalyticsVeskReports, ReachTheClientAsItsReports) {
  engine::Runtime runtime;
  engine::AnalyticsClient& client = engine::AnalyticsClient::Of(runtime);
  PelkoAnalyticsVesk analytics(client);
  nlohmann::json heard;
  client.onTracked.AddListener([&](const nlohmann::json& event) { heard = event; });

  struct Case {
    const char* name;
    std::function<void()> report;
    nlohmann::json fields;  // besides time and session
  };
  const Case cases[] = {
      {"started", [&] { analytics.OnLevelStarted(42); }, {{"name", "level_started"}, {"level", "042"}}},
      {"completed", [&] { analytics.OnLevelCompleted(3); }, {{"name", "level_completed"}}},
      {"completed with score", [&] { analytics.OnLevelCompleted(3, 900); }, {{"name", "level_completed"}}},
      {"failed", [&] { analytics.OnLevelFailed(3); }, {{"name", "level_failed"}}},
      {"failed with score", [&] { analytics.OnLevelFailed(3, 900); }, {{"name", "level_failed"}}},
      {"design",
       [&] { analytics.TrackDesignEvent("GameLoadingDuration", 1.5f); },
       {{"name", "design"}, {"event", "GameLoadingDuration"}, {"value", 1.5}}},
      {"attribution",
       [&] { analytics.TrackAttributionEvent("Level_achieved_5"); },
       {{"name", "attribution"}, {"event", "Level_achieved_5"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared first, so a report that sends nothing fails the next check instead of passing on the
    // previous event.
    heard = nullptr;
    c.report();
    ASSERT_TRUE(heard.is_object());
    // Time and session belong to the run, not the case. The rest is compared whole, so a stray
    // level on a completion would fail.
    heard.erase("time");
    heard.erase("session");
    EXPECT_EQ(heard, c.fields);
  }
}

}  // namespace
