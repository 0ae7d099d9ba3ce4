/*
 * Checks that attribution milestones go out once each, when a count, a stretch of play, a day or a
 * level reaches its threshold. Each test builds a Launch on a temporary folder, drives it through
 * ad events, frames, focus changes or finished levels, and compares the names the recorder caught.
 * The folder is the state that launches share: a second Launch on it acts as a later start of the
 * game, and a store opened on it shows what has reached the disk. Anything that should affect
 * creation, such as a stored first launch, must be written before the Launch is built.
 */
#include "game/ads/attribution_analytics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/device/preferences.h"
#include "engine/sdk/mediation_ads.h"
#include "game/app/save/launch_days.h"
#include "game/framework/services/game_services.h"
#include "tests/game/recording_analytics.h"
#include "tests/support/temp_dir.h"

namespace {

using Ads::AttributionAnalytics;
using Names = std::vector<std::string>;

// Local noon at offset +01:00, so the local and UTC dates are both 8 January and the day
// arithmetic has no midnight nearby.
const engine::DateTime NOW = *engine::DateTime::ParseIso8601("2027-01-08T12:00:00+01:00");

// Offers only analytics; the touch and ad facades are null. The pointer is borrowed from the
// Launch that owns the recorder.
class Facades final : public engine::Component, public GameFacades {
 public:
  engine::TouchInput* TouchInput() const override { return nullptr; }
  PelkoBase::PelkoAds* PelkoAds() const override { return nullptr; }
  PelkoBase::PelkoAnalytics* PelkoAnalytics() const override { return analytics; }

  PelkoBase::PelkoAnalytics* analytics = nullptr;
};

/// One launch of the game on the device's data folder: the milestones are made
/// at once, as Main makes them at start-up.
struct Launch {
  // Declared before runtime so that it is destroyed after it: the facade inside the runtime points
  // here. The clock and attribution pointers below are borrowed from the runtime too.
  game_test::RecordingAnalytics analytics;
  engine::Runtime runtime;
  engine::ManualDeviceClock* clock = nullptr;
  AttributionAnalytics* attribution = nullptr;

  // The order matters. Retention milestones are decided while AttributionAnalytics is created, so
  // the clock, the preferences folder and the analytics facade must be set up before that last
  // line.
  explicit Launch(const std::filesystem::path& folder, engine::DateTime now = NOW) {
    auto manual = std::make_unique<engine::ManualDeviceClock>(now);
    // The raw pointer is taken before the move, since the runtime owns the clock afterwards.
    clock = manual.get();
    runtime.SetDeviceClock(std::move(manual));
    engine::Preferences::Of(runtime).SetFolder(folder);
    Facades& facades = runtime.CreateObject("Services").AddComponent<Facades>();
    facades.analytics = &analytics;
    GameServices::Of(runtime).Provide(facades);
    attribution = &runtime.CreateObject("AttributionAnalytics").AddComponent<AttributionAnalytics>();
  }

  /// The milestones sent since the last call.
  Names TakeSent() {
    Names sent;
    // Emptying the recorder makes each call start afresh. A recorded call is a kind, a space and a
    // name, and only the name is kept; without a space, npos + 1 wraps to 0 and the whole text
    // stays.
    for (const std::string& call : std::exchange(analytics.calls, {})) sent.push_back(call.substr(call.find(' ') + 1));
    return sent;
  }
  void CloseInterstitial() { engine::MediationAds::Of(runtime).onInterstitialClosed.Invoke("LevelDone"); }
  void RewardVideo() { engine::MediationAds::Of(runtime).onRewardedVideoRewarded.Invoke("Revive", "Revive", 1); }
  /// Real time passes in one frame.
  void Play(double minutes) { runtime.Frame(minutes * 60.0); }
  void Focus(bool focused) { runtime.SendApplicationFocus(focused); }
};

/// The preferences as a later launch would read them from disk, with no save in between.
engine::PreferenceStore OnDisk(const std::filesystem::path& folder) {
  return engine::PreferenceStore(folder / engine::Preferences::FILE_NAME);
}

/// Stores a first launch so that the kit's day counter reads `dayCounter` on NOW's date (day 1 = first launch).
void FirstLaunchedOnDay(const std::filesystem::path& folder, int dayCounter) {
  engine::PreferenceStore store(folder / engine::Preferences::FILE_NAME);
  // Day 1 is NOW's own date, hence the minus one: a counter of 8 puts the first launch 7 days
  // back, on 1 January.
  const auto first = std::chrono::sys_days{NOW.LocalDate()} - std::chrono::days{dayCounter - 1};
  store.SetString(LaunchDays::FIRST_LAUNCH_KEY, std::to_string(LaunchDays::MidnightTicks(first)));
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(store.Save());
}

// The ad milestones by count, one table per kind: what the n-th event sends, and
// that the count and the milestone are on disk before the next event.
TEST(AttributionAdMilestones, SendEachThresholdOnceAsTheCountReachesIt) {
  struct Kind {
    const char* name;
    const char* counterKey;
    std::function<void(Launch&)> watch;
    std::map<int, std::string> sentAt;  // event number -> the milestone it sends
    // Runs two events past the last threshold, to show that counts beyond the table send nothing.
    int events;
  };
  const Kind kinds[] = {
      {"interstitial closed",
       AttributionAnalytics::INTERSTITIALS_WATCHED_KEY,
       &Launch::CloseInterstitial,
       {{2, "IS_watched_2"}, {5, "IS_watched_5"}, {10, "IS_watched_10"}, {20, "IS_watched_20"}},
       22},
      {"rewarded video rewarded",
       AttributionAnalytics::REWARDED_VIDEOS_WATCHED_KEY,
       &Launch::RewardVideo,
       {{1, "RV_watched_1"},
        {2, "RV_watched_2"},
        {3, "RV_watched_3"},
        {5, "RV_watched_5"},
        {10, "RV_watched_10"},
        {15, "RV_watched_15"},
        {20, "RV_watched_20"},
        {25, "RV_watched_25"},
        {30, "RV_watched_30"}},
       32},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // A new folder for each kind starts both its counter and its milestone keys from nothing.
    test_support::TempDir dir;
    Launch launch(dir.Path());
    for (int n = 1; n <= kind.events; ++n) {
      SCOPED_TRACE(n);
      kind.watch(launch);
      const auto milestone = kind.sentAt.find(n);
      EXPECT_EQ(launch.TakeSent(), milestone == kind.sentAt.end() ? Names{} : Names{milestone->second});
      // Opened anew for every event, so it reads the file and not the running launch's memory. A
      // count saved only at exit would fail here.
      const engine::PreferenceStore disk = OnDisk(dir.Path());
      EXPECT_EQ(disk.GetInt(kind.counterKey), n);
      if (milestone != kind.sentAt.end()) {
        EXPECT_EQ(disk.GetInt(milestone->second), 1);
      }
    }
  }
}

TEST(AttributionAdMilestones, CountsAddUpAcrossLaunches) {
  test_support::TempDir dir;
  {
    Launch first(dir.Path());
    first.CloseInterstitial();
    first.RewardVideo();
    EXPECT_EQ(first.TakeSent(), Names{"RV_watched_1"});
  }
  // The stored counts go from 1 to 2. That reaches the first interstitial threshold, and the
  // second one for rewarded videos.
  Launch second(dir.Path());
  second.CloseInterstitial();
  second.RewardVideo();
  EXPECT_EQ(second.TakeSent(), (Names{"IS_watched_2", "RV_watched_2"}));
}

TEST(AttributionAdMilestones, AKeyAlreadySetIsNotSentAgain) {
  test_support::TempDir dir;
  {
    engine::PreferenceStore store(dir / engine::Preferences::FILE_NAME);
    store.SetInt("RV_watched_1", 1);  // present: only the key's presence counts
    store.SetInt("IS_watched_2", 0);
    // With one interstitial already counted, the single close below reaches 2, the threshold whose
    // key is present with value 0.
    store.SetInt(AttributionAnalytics::INTERSTITIALS_WATCHED_KEY, 1);
    ASSERT_TRUE(store.Save());
  }
  Launch launch(dir.Path());
  launch.RewardVideo();
  launch.CloseInterstitial();
  EXPECT_EQ(launch.TakeSent(), Names{});
}

TEST(AttributionAdMilestones, AGoneTrackerCountsNothing) {
  test_support::TempDir dir;
  Launch launch(dir.Path());
  launch.runtime.Destroy(launch.attribution->Owner());
  // A frame of zero length lets the runtime work through the Destroy without adding play time. The
  // ad events raised next must no longer reach the tracker.
  launch.runtime.Frame(0.0);
  launch.RewardVideo();
  launch.CloseInterstitial();
  EXPECT_EQ(launch.TakeSent(), Names{});
  EXPECT_FALSE(OnDisk(dir.Path()).HasKey(AttributionAnalytics::REWARDED_VIDEOS_WATCHED_KEY));
}

// Minutes in one stretch of focus, from the launch to the focus loss.
TEST(AttributionSessionTime, SendsEveryThresholdTheStretchReached) {
  struct Case {
    double minutes;
    Names sent;
  };
  // A threshold counts as reached at exactly its minute: 5.0 sends and 4.9 does not. Nothing goes
  // out until focus is lost, and then all reached thresholds go in ascending order.
  const Case cases[] = {
      {4.9, {}},
      {5.0, {"Session_time_5"}},
      {12.0, {"Session_time_5", "Session_time_10"}},
      {29.9, {"Session_time_5", "Session_time_10", "Session_time_20"}},
      {45.0, {"Session_time_5", "Session_time_10", "Session_time_20", "Session_time_30"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutes);
    test_support::TempDir dir;
    Launch launch(dir.Path());
    launch.Play(c.minutes);
    launch.Focus(false);
    EXPECT_EQ(launch.TakeSent(), c.sent);
    for (const std::string& name : c.sent) EXPECT_TRUE(OnDisk(dir.Path()).HasKey(name)) << name;
  }
}

TEST(AttributionSessionTime, RegainingFocusRestartsTheClock) {
  test_support::TempDir dir;
  Launch launch(dir.Path());
  launch.Play(4.0);
  launch.Focus(false);
  launch.Play(30.0);  // away: does not count
  launch.Focus(true);
  launch.Play(4.0);
  launch.Focus(false);
  EXPECT_EQ(launch.TakeSent(), Names{});  // 4 + 4 minutes: stretches do not add up

  // The stretch starts again from zero, so 12 minutes reach 5 and 10 but not 20. The next stretch
  // of 12 sends nothing, because both were sent here.
  launch.Focus(true);
  launch.Play(12.0);
  launch.Focus(false);
  EXPECT_EQ(launch.TakeSent(), (Names{"Session_time_5", "Session_time_10"}));

  launch.Focus(true);
  launch.Play(12.0);
  launch.Focus(false);
  EXPECT_EQ(launch.TakeSent(), Names{});
}

// The stretch is measured on real time: a device clock set forward or back
// while playing changes nothing.
TEST(AttributionSessionTime, IgnoresTheDeviceClock) {
  test_support::TempDir dir;
  Launch launch(dir.Path());
  // Two hours on the device clock would pass every threshold if the stretch were measured on it;
  // only one minute of frame time has passed.
  launch.clock->Advance(std::chrono::hours(2));
  launch.Play(1.0);
  launch.Focus(false);
  EXPECT_EQ(launch.TakeSent(), Names{});

  launch.Focus(true);
  // Here the device clock moves backwards, yet the 6 minutes played still reach the 5-minute
  // threshold.
  launch.clock->Advance(-std::chrono::hours(5));
  launch.Play(6.0);
  launch.Focus(false);
  EXPECT_EQ(launch.TakeSent(), Names{"Session_time_5"});
}

// Retention at creation by the day counter (1 on the first launch's day).
TEST(AttributionRetention, SendsEveryDayReachedAtCreation) {
  struct Case {
    int dayCounter;  // 0: no first launch stored
    Names sent;
  };
  // The counter is one ahead of the retention day, so day N is reached at counter N + 1: 14 still
  // stops at D7 and 15 adds D14. Days already passed are sent too, so a first check at 8 sends D1,
  // D3 and D7 together.
  const Case cases[] = {
      {0, {}},
      {1, {}},
      {2, {"Retention_D1"}},
      {3, {"Retention_D1"}},
      {4, {"Retention_D1", "Retention_D3"}},
      {8, {"Retention_D1", "Retention_D3", "Retention_D7"}},
      {14, {"Retention_D1", "Retention_D3", "Retention_D7"}},
      {15, {"Retention_D1", "Retention_D3", "Retention_D7", "Retention_D14"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dayCounter);
    test_support::TempDir dir;
    if (c.dayCounter > 0) FirstLaunchedOnDay(dir.Path(), c.dayCounter);
    Launch launch(dir.Path());
    EXPECT_EQ(launch.TakeSent(), c.sent);
    for (const std::string& name : c.sent) EXPECT_TRUE(OnDisk(dir.Path()).HasKey(name)) << name;
  }
}

TEST(AttributionRetention, ALaterLaunchSendsOnlyTheDaysNotSentBefore) {
  test_support::TempDir dir;
  FirstLaunchedOnDay(dir.Path(), 8);
  // Each temporary Launch is destroyed at the end of its statement, so the next one has only the
  // folder to learn from.
  EXPECT_EQ(Launch(dir.Path()).TakeSent(), (Names{"Retention_D1", "Retention_D3", "Retention_D7"}));
  EXPECT_EQ(Launch(dir.Path()).TakeSent(), Names{});  // the same day again
  // Seven days on, the counter goes from 8 to 15, which reaches D14. The three earlier milestones
  // are held back by their stored keys.
  EXPECT_EQ(Launch(dir.Path(), {NOW.utc + std::chrono::days{7}, NOW.utcOffset}).TakeSent(), Names{"Retention_D14"});
}

TEST(AttributionLevels, SendsTheLevelsInTheTable) {
  struct Case {
    int level;
    LevelType type;
    Names sent;
  };
  // Only the listed level numbers send, and only for normal levels: a bonus level 10 stays silent
  // although a normal level 10 sends.
  const Case cases[] = {
      {4, LevelType::Normal, {}},
      {5, LevelType::Normal, {"Level_achieved_5"}},
      {10, LevelType::Normal, {"Level_achieved_10"}},
      {11, LevelType::Normal, {}},
      {20, LevelType::Normal, {"Level_achieved_20"}},
      {30, LevelType::Normal, {"Level_achieved_30"}},
      {31, LevelType::Normal, {}},
      {10, LevelType::Bonus, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    test_support::TempDir dir;
    Launch launch(dir.Path());
    launch.attribution->OnLevelDone(c.type, c.level);
    EXPECT_EQ(launch.TakeSent(), c.sent);
    for (const std::string& name : c.sent) EXPECT_TRUE(OnDisk(dir.Path()).HasKey(name)) << name;
  }
}

TEST(AttributionLevels, ReplayingALevelSendsNothingOnceItsKeyExists) {
  test_support::TempDir dir;
  {
    Launch launch(dir.Path());
    launch.attribution->OnLevelDone(LevelType::Normal, 10);
    // The repeat is blocked within the same launch; the later launch below is blocked by the key
    // on disk.
    launch.attribution->OnLevelDone(LevelType::Normal, 10);
    EXPECT_EQ(launch.TakeSent(), Names{"Level_achieved_10"});
  }
  Launch later(dir.Path());
  later.attribution->OnLevelDone(LevelType::Normal, 10);
  EXPECT_EQ(later.TakeSent(), Names{});
}

// With no analytics facade a milestone is not marked as sent: it goes out once there is one.
TEST(AttributionLevels, StaysArmedWhileNoAnalyticsListens) {
  test_support::TempDir dir;
  {
    Launch launch(dir.Path());
    // Finds the object by the name Launch gave it. Destroying it takes the analytics facade away
    // while the tracker itself lives on.
    launch.runtime.Destroy(*launch.runtime.FindObject("Services"));
    launch.runtime.Frame(0.0);
    launch.attribution->OnLevelDone(LevelType::Normal, 5);
  }
  EXPECT_FALSE(OnDisk(dir.Path()).HasKey("Level_achieved_5"));
  Launch later(dir.Path());
  later.attribution->OnLevelDone(LevelType::Normal, 5);
  EXPECT_EQ(later.TakeSent(), Names{"Level_achieved_5"});
}

}  // namespace
