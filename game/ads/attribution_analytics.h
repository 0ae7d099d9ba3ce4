#pragma once
// AttributionAnalytics: one-shot attribution milestones. Each milestone is
// sent at most once per installation: the preference of the milestone's own
// name marks it as sent. Milestones and the two ad counters live in the
// preference store and are written to disk as soon as they change, so a
// process that dies right after a milestone neither loses nor repeats it.
//
//   "Retention_D{k}"      at creation, k of 1, 3, 7, 14: whole days since the first launch >= k
//   "IS_watched_{k}"      an interstitial closed, k of 2, 5, 10, 20: interstitials closed >= k
//   "RV_watched_{k}"      a rewarded video rewarded, k of 1, 2, 3, 5, 10, 15, 20, 25, 30: rewards >= k
//   "Session_time_{k}"    focus lost, k of 5, 10, 20, 30: minutes since focus was gained >= k
//   "Level_achieved_{k}"  a normal level completed, k of 5, 10, 20, 30: the completed level is k
//
// The ad counts come from the mediation service's events (any placement); the
// level from the save manager's attribution hook, which Main points here.
// Reports go through the runtime's analytics facade (GameServices); with none
// a milestone is not sent and stays armed.

#include <span>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/reflection.h"
#include "game/app/main/level_type.h"
#include "game/framework/core/singleton.h"

namespace Ads {

class AttributionAnalytics final : public PelkoBase::Singleton<AttributionAnalytics> {
 public:
  static constexpr const char* INTERSTITIALS_WATCHED_KEY = "AttributionAnalytics_ISWatched";
  static constexpr const char* REWARDED_VIDEOS_WATCHED_KEY = "AttributionAnalytics_RVWatched";

  static void Describe(engine::TypeBuilder<AttributionAnalytics>& /*t*/) {}

  /// A level was completed; `level` is its number (the saved level, not yet
  /// advanced). Nothing for bonus levels.
  void OnLevelDone(LevelType type, int level);

  void OnApplicationFocus(bool focused) override;

 protected:
  void OnAwake() override;

 private:
  void OnInterstitialClosed(const std::string& placement);
  void OnRewardedVideoRewarded(const std::string& placement, const std::string& reward, int amount);
  /// Adds one to the counter under key and sends every milestone of the table the new count reached.
  void CountAndSend(const char* key, const char* milestone, std::span<const int> thresholds);
  /// Sends the milestone name unless its key exists, then sets and saves the key.
  void SendOnce(const std::string& name);
  void SavePreferences();

  // Real (monotonic) seconds when focus was last gained: the device's date-time
  // may jump (the player sets the clock, a time-zone change), real time does not.
  double sessionStart = 0.0;
  engine::ScopedConnection interstitialClosed;
  engine::ScopedConnection rewardedVideoRewarded;
};

}  // namespace Ads
