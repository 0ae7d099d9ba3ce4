/*
 * Turns ad events, focus changes, finished levels and the days since first launch into named
 * milestones. Each source compares its value with a table of thresholds and passes the names it
 * reached to SendOnce, which uses the preference store to filter out those already sent. SendOnce
 * only sets the mark in the store; its callers finish with SavePreferences, which a new caller
 * must do too.
 */
#include "game/ads/attribution_analytics.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/sdk/mediation_ads.h"
#include "game/app/save/launch_days.h"
#include "game/framework/services/game_services.h"

namespace Ads {

namespace {

constexpr std::array RETENTION_DAYS{1, 3, 7, 14};
constexpr std::array INTERSTITIALS_WATCHED{2, 5, 10, 20};
constexpr std::array REWARDED_VIDEOS_WATCHED{1, 2, 3, 5, 10, 15, 20, 25, 30};
constexpr std::array SESSION_MINUTES{5, 10, 20, 30};
constexpr std::array LEVELS_ACHIEVED{5, 10, 20, 30};

}  // namespace

void AttributionAnalytics::OnAwake() {
  engine::Runtime& runtime = GetRuntime();
  // Focus may be lost before it was ever reported as gained; the first session then counts from
  // creation.
  sessionStart = runtime.GetClock().RealTime();
  engine::MediationAds& ads = engine::MediationAds::Of(runtime);
  interstitialClosed = ads.onInterstitialClosed.Connect(
      engine::Listener<const std::string&>::Bind(this, &AttributionAnalytics::OnInterstitialClosed));
  rewardedVideoRewarded =
      ads.onRewardedVideoRewarded.Connect(engine::Listener<const std::string&, const std::string&, int>::Bind(
          this, &AttributionAnalytics::OnRewardedVideoRewarded));

  // The kit counts the first launch as day 1; its count minus one is the whole days since.
  const int days =
      LaunchDays::ElapsedDays(engine::Preferences::Of(runtime).Store(), runtime.GetDeviceClock().Now().LocalDate());
  for (const int k : RETENTION_DAYS) {
    // Every threshold reached is tried, not just the latest: a player who first returns after 8
    // days sends D1, D3 and D7 together.
    if (days >= k) SendOnce(fmt::format("Retention_D{0}", k));
  }
  SavePreferences();
}

void AttributionAnalytics::OnInterstitialClosed(const std::string& /*placement*/) {
  CountAndSend(INTERSTITIALS_WATCHED_KEY, "IS_watched_{0}", INTERSTITIALS_WATCHED);
}

void AttributionAnalytics::OnRewardedVideoRewarded(const std::string& /*placement*/, const std::string& /*reward*/,
                                                   int /*amount*/) {
  CountAndSend(REWARDED_VIDEOS_WATCHED_KEY, "RV_watched_{0}", REWARDED_VIDEOS_WATCHED);
}

void AttributionAnalytics::CountAndSend(const char* key, const char* milestone, std::span<const int> thresholds) {
  engine::PreferenceStore& store = engine::Preferences::Of(GetRuntime()).Store();
  const int count = store.GetInt(key) + 1;
  store.SetInt(key, count);
  for (const int k : thresholds) {
    // Using >= lets a milestone that could not be sent earlier catch up on a later count. A third
    // rewarded video tries 1, 2 and 3, and SendOnce drops the ones already marked. fmt::runtime is
    // needed because the pattern is a parameter, not a compile-time constant.
    if (count >= k) SendOnce(fmt::format(fmt::runtime(milestone), k));
  }
  SavePreferences();
}

void AttributionAnalytics::OnApplicationFocus(bool focused) {
  engine::Log::Info("Application focus: {0}", focused);
  const double now = GetRuntime().GetClock().RealTime();
  if (focused) {
    sessionStart = now;
    return;
  }
  const double minutes = (now - sessionStart) / 60.0;
  engine::Log::Info("Session duration: {0}", minutes);
  for (const int k : SESSION_MINUTES) {
    // A session of 12.5 minutes tries 5 and 10.
    if (minutes >= k) SendOnce(fmt::format("Session_time_{0}", k));
  }
  SavePreferences();
}

void AttributionAnalytics::OnLevelDone(LevelType type, int level) {
  if (type == LevelType::Bonus) return;
  for (const int k : LEVELS_ACHIEVED) {
    // Equality, unlike the counters: finishing level 12 does not make up for a missed 10.
    if (level == k) SendOnce(fmt::format("Level_achieved_{0}", k));
  }
  SavePreferences();
}

void AttributionAnalytics::SendOnce(const std::string& name) {
  engine::PreferenceStore& store = engine::Preferences::Of(GetRuntime()).Store();
  if (store.HasKey(name)) return;
  PelkoBase::PelkoAnalytics* analytics = GameServices::Of(GetRuntime()).Analytics();
  // Returns before the mark is set, so the milestone can still be sent once analytics exists.
  if (!analytics) return;
  analytics->TrackAttributionEvent(name);
  store.SetInt(name, 1);
}

void AttributionAnalytics::SavePreferences() { engine::Preferences::Of(GetRuntime()).Save(); }

}  // namespace Ads
