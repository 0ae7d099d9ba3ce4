/*
 * Relays the SDK's rewarded-video events to the UI kit's listeners. ShowRewardedVideo records the
 * placement and sets showing, and the handlers match an event against the two through IsOwn, so
 * other ads' events stop there. A close or a show failure resets both and then raises its event. A
 * close without a reward also leaves its placement and time behind, which OnRewarded checks when a
 * reward comes late.
 */
#include "game/ads/pelko_reward_video_service.h"

#include "engine/core/log.h"
#include "engine/sdk/analytics_client.h"
#include "game/ads/pelko_ads_vesk.h"
#include "game/app/config/remote_config.h"

namespace Ads {

PelkoRewardVideoService::PelkoRewardVideoService(engine::Runtime& serviceRuntime)
    : runtime(serviceRuntime), ads(engine::MediationAds::Of(serviceRuntime)) {
  using Text = engine::Listener<const std::string&>;
  connections.push_back(ads.onRewardedVideoAvailabilityChanged.Connect(
      engine::Listener<bool>::Bind(this, &PelkoRewardVideoService::OnAvailabilityChanged)));
  connections.push_back(ads.onRewardedVideoStarted.Connect(Text::Bind(this, &PelkoRewardVideoService::OnStarted)));
  connections.push_back(ads.onRewardedVideoRewarded.Connect(
      engine::Listener<const std::string&, const std::string&, int>::Bind(this, &PelkoRewardVideoService::OnRewarded)));
  connections.push_back(ads.onRewardedVideoClicked.Connect(Text::Bind(this, &PelkoRewardVideoService::OnClicked)));
  connections.push_back(ads.onRewardedVideoClosed.Connect(Text::Bind(this, &PelkoRewardVideoService::OnClosed)));
  connections.push_back(
      ads.onRewardedVideoShowFailed.Connect(Text::Bind(this, &PelkoRewardVideoService::OnShowFailed)));
}

void PelkoRewardVideoService::InformAdVideoSuggested(const std::string& suggested) {
  engine::AnalyticsClient::Of(runtime).RewardedVideoSuggested(suggested);
  Raise(OnRewardedVideoAdSuggested, suggested);
}

bool PelkoRewardVideoService::ShowRewardedVideo(const std::string& requested) {
  if (RemoteConfig::Of(runtime).IsDevelopmentRun()) {
    placement = requested;
    Raise(OnRewardedVideoAvailabilityChanged, false);
    GrantReward(requested, 1);
    Raise(OnRewardedVideoAvailabilityChanged, true);
    return true;
  }
  // Refused before a field changes, so the video on screen keeps its placement and reward state.
  if (showing) {
    engine::Log::Error("Can't display RV:{} now, there's another RV:{} showing.", requested, placement);
    return false;
  }
  // The state is set before the SDK call, so an event sent from inside that call already passes
  // IsOwn. Clearing closedUnrewarded also ends the wait for an earlier video's late reward.
  placement = requested;
  showing = true;
  rewarded = false;
  closedUnrewarded.clear();
  ads.ShowRewardedVideo(requested);
  return true;
}

void PelkoRewardVideoService::GrantReward(const std::string& rewardName, int amount) {
  Raise(OnRewardedVideoAdRewarded, rewardName, amount, placement);
}

void PelkoRewardVideoService::OnStarted(const std::string& eventPlacement) {
  if (IsOwn(eventPlacement)) Raise(OnRewardedVideoAdStarted, eventPlacement);
}

void PelkoRewardVideoService::OnRewarded(const std::string& eventPlacement, const std::string& rewardName, int amount) {
  // A repeated reward for the same video falls through and is dropped below, as closedUnrewarded
  // stays empty while a video is showing.
  if (IsOwn(eventPlacement) && !rewarded) {
    rewarded = true;
    GrantReward(rewardName, amount);
    return;
  }
  // A reward while another ad is on screen is that ad's.
  const bool late = !closedUnrewarded.empty() && eventPlacement == closedUnrewarded && !ads.IsFullScreenAdShowing() &&
                    runtime.GetClock().RealTime() - closedAt <= PelkoAdsVesk::LATE_REWARD_WINDOW;
  // After a close at 12.0 s, a reward at 12.8 s counts and one at 13.2 s does not.
  if (!late) return;
  closedUnrewarded.clear();
  // Raised directly, not through GrantReward, which would send the placement field that OnClosed
  // has emptied.
  Raise(OnRewardedVideoAdRewarded, rewardName, amount, eventPlacement);
}

void PelkoRewardVideoService::OnClicked(const std::string& eventPlacement) {
  if (IsOwn(eventPlacement)) Raise(OnRewardedVideoAdClicked, eventPlacement);
}

void PelkoRewardVideoService::OnClosed(const std::string& eventPlacement) {
  if (!IsOwn(eventPlacement)) return;
  if (!rewarded) {
    closedUnrewarded = eventPlacement;
    closedAt = runtime.GetClock().RealTime();
  }
  // Reset before the event is raised, so a listener can request the next video from inside its
  // handler.
  placement.clear();
  showing = false;
  Raise(OnRewardedVideoAdClosed, eventPlacement);
}

void PelkoRewardVideoService::OnShowFailed(const std::string& eventPlacement) {
  if (!IsOwn(eventPlacement)) return;
  placement.clear();
  showing = false;
  Raise(OnRewardedVideoAdShowFailed, eventPlacement);
}

void PelkoRewardVideoService::OnAvailabilityChanged(bool available) {
  Raise(OnRewardedVideoAvailabilityChanged, available);
}

}  // namespace Ads
