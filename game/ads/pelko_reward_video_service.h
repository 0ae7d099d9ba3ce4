#pragma once
// PelkoRewardVideoService: the UI kit's rewarded-video service over the
// publisher SDK's mediation layer. One video at a time: a request while one of
// its videos is on screen is refused with an error line naming both
// placements. The video counts as showing from the request until its close or
// show failure (not its reward: a request between the reward and the close
// would be refused by the SDK, whose ad is still on screen). A reward that
// comes after its video's close (some services send them in that order) still
// counts within PelkoAdsVesk::LATE_REWARD_WINDOW of real time. It only relays:
// no time freeze and no interstitial pacing, which videos shown through the ads
// facade have. Events of videos it did not start are not relayed, apart from
// the availability, which is the SDK's. In a development run (developer-tools
// builds only) every request is rewarded at once without a video.

#include <string>
#include <vector>

#include "engine/core/scoped_connection.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/mediation_ads.h"
#include "game/framework/ads/rewarded_video_service.h"

namespace Ads {

class PelkoRewardVideoService final : public PelkoBase::RewardedVideoService {
 public:
  explicit PelkoRewardVideoService(engine::Runtime& runtime);
  PelkoRewardVideoService(const PelkoRewardVideoService&) = delete;
  PelkoRewardVideoService& operator=(const PelkoRewardVideoService&) = delete;

  bool IsRewardedVideoAdAvailable() const override { return ads.IsRewardedVideoAvailable(); }
  bool IsRewardedVideoAdShowing() const override { return showing; }
  std::string CurrentRewardedVideoAdPlacement() const override { return placement; }
  void InformAdVideoSuggested(const std::string& suggested) override;
  bool ShowRewardedVideo(const std::string& requested) override;

 private:
  /// The service's own video on screen for the event's placement.
  bool IsOwn(const std::string& eventPlacement) const { return showing && eventPlacement == placement; }
  void GrantReward(const std::string& rewardName, int amount);
  void OnStarted(const std::string& eventPlacement);
  void OnRewarded(const std::string& eventPlacement, const std::string& rewardName, int amount);
  void OnClicked(const std::string& eventPlacement);
  void OnClosed(const std::string& eventPlacement);
  void OnShowFailed(const std::string& eventPlacement);
  void OnAvailabilityChanged(bool available);

  engine::Runtime& runtime;
  engine::MediationAds& ads;
  bool showing = false;
  bool rewarded = false;  // the video on screen has granted its reward
  std::string placement;
  std::string closedUnrewarded;  // the last video, closed without its reward, while a late one may come
  double closedAt = 0.0;
  std::vector<engine::ScopedConnection> connections;
};

}  // namespace Ads
