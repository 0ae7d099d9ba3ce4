#pragma once
// PelkoAdsVesk: the ads facade over the publisher SDK's mediation layer
// (engine::MediationAds). docs/ads.md tells the whole behaviour; in short:
//
//   set-up      once the SDK is initialised (at once when it already is): the
//               ad events are heard and a banner is loaded at the remote
//               position (B_BANNER_SCREEN_TOP), the UI content moving down by
//               BANNER_ROOM while a top banner is up
//   pacing      an interstitial may show from level I_IS_MIN_LEVEL on, when one
//               is loaded and the interval has passed in real time since the
//               last interstitial end or rewarded-video reward
//   time        the game's time scale is 0 from a show request to the ad's end
//               (closed, show failed, or a load failure before the ad is on
//               screen); a watchdog ends an ad that sends no end in 60 s
//   callbacks   each request completes exactly once: an interstitial's done, a
//               rewarded video's success or fail. A close without a reward
//               waits LATE_REWARD_WINDOW of real time for a late reward before
//               it fails. Events of ads the facade did not start (the UI kit's
//               rewarded-video service shows its own) are not the facade's.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/scoped_connection.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/mediation_ads.h"
#include "game/ads/time_freeze_watchdog.h"
#include "game/framework/ads/pelko_ads.h"

namespace Ads {

class PelkoAdsVesk final : public PelkoBase::PelkoAds, private engine::FrameSystem {
 public:
  /// Canvas units the UI content moves down by for a top banner.
  static constexpr float BANNER_ROOM = 175.0f;
  /// Real seconds after a close in which a late reward still counts.
  static constexpr double LATE_REWARD_WINDOW = 1.0;

  explicit PelkoAdsVesk(engine::Runtime& runtime);
  ~PelkoAdsVesk() override;
  PelkoAdsVesk(const PelkoAdsVesk&) = delete;
  PelkoAdsVesk& operator=(const PelkoAdsVesk&) = delete;

  void ShowBanner(const std::string& placement) override;
  void HideBanner() override;
  void ShowInterstitial(const std::string& placement, Callback doneCallback) override;
  bool CanShowInterstitial() override;
  bool IsRewardedVideoReady() override;
  void SuggestRewardedVideo(const std::string& placement) override;
  void ShowRewardVideo(const std::string& placement, Callback successCallback, Callback failCallback) override;

  engine::BannerPosition BannerPosition() const { return bannerPosition; }
  /// Real time of the last interstitial end or rewarded-video reward; 0 before the first.
  double LastTimeIS() const { return lastTimeIS; }

 private:
  /// The rewarded video the facade started, until its outcome has run and it has left the screen.
  struct RewardedShow {
    std::string placement;
    Callback success;
    Callback fail;
    bool onScreen = true;
    bool settled = false;            // success or fail has run
    std::optional<double> closedAt;  // real time of a close that came before any reward
  };

  void Step(engine::FrameStage stage) override;
  void OnSdkReady();
  void SetContentOffset(float offset) const;
  void OnBannerLoaded();
  void OnBannerScreenPresented();
  void OnBannerGone();
  void OnBannerLoadFailed(const std::string& error);

  void OnInterstitialOpened(const std::string& placement);
  void OnInterstitialClosed(const std::string& placement);
  void OnInterstitialShowFailed(const std::string& placement);
  void OnInterstitialLoadFailed(const std::string& error);
  /// Ends the facade's interstitial: pacing restarts, time runs, the done callback runs once.
  void EndInterstitial(bool paced);
  void CompletePendingInterstitial();

  void OnRewardedVideoStarted(const std::string& placement);
  void OnRewardedVideoRewarded(const std::string& placement, const std::string& rewardName, int amount);
  void OnRewardedVideoClosed(const std::string& placement);
  void OnRewardedVideoShowFailed(const std::string& placement);
  void OnRewardedVideoClicked(const std::string& placement);
  void OnRewardedVideoAvailabilityChanged(bool available);
  /// The facade's video on screen for this placement, or none.
  RewardedShow* OnScreenVideo(const std::string& placement);
  /// Runs the outcome of the current video (once) and forgets the video.
  void SettleRewarded(bool success);

  void Freeze(const std::string& what);
  /// Time scale 1 once no full-screen ad of the facade is on screen.
  void RunTimeIfNoAdOnScreen();
  void OnWatchdogExpired();

  engine::Runtime& runtime;
  engine::MediationAds& ads;
  engine::BannerPosition bannerPosition = engine::BannerPosition::Bottom;
  double lastTimeIS = 0.0;
  Callback interstitialDoneCallback;
  bool interstitialShowing = false;  // the facade asked the SDK to show one and it has not ended
  std::optional<RewardedShow> rewarded;
  TimeFreezeWatchdog watchdog;
  engine::ScopedConnection sdkInitialized;
  std::vector<engine::ScopedConnection> connections;
};

}  // namespace Ads
