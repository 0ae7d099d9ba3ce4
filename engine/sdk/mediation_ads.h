#pragma once
// MediationAds: the publisher SDK's ad layer as the game sees it: one banner,
// interstitials and rewarded videos, each shown by placement, with the events a
// mediation service raises.
//
// The service keeps what a phone's SDK keeps: whether an interstitial and a
// rewarded video are loaded, and whether a full-screen ad is on screen. What
// fills, when and how an ad ends comes from its driver (MediationAdsDriver):
// the ad simulation in the program, a test's own driver in tests. With no
// driver nothing loads and nothing ends by itself.
//
// Show rules, the same with every driver:
//   - a show when nothing of that kind is loaded, or while another full-screen
//     ad is on screen, fails: the show-failed event is posted (next frame step);
//   - otherwise the loaded ad is used up (a rewarded video's availability turns
//     false and is announced), the ad is on screen, and the driver is told;
//   - the full-screen ad leaves the screen at its closed or show-failed event.
// Events run on the main thread: the driver raises them at once (Raise*) or
// posts them to the next frame step through the runtime's MainThreadQueue.

#include <functional>
#include <glm/vec4.hpp>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/runtime.h"

namespace engine {

enum class BannerPosition { Top, Bottom };
enum class FullScreenAdKind { Interstitial, RewardedVideo };

/// What decides fill, latency and the end of each ad.
class MediationAdsDriver {
 public:
  virtual void OnBannerLoadRequested(BannerPosition /*position*/) {}
  virtual void OnBannerShowRequested() {}
  virtual void OnBannerHideRequested() {}
  /// A full-screen ad went on screen for the placement (the loaded ad is used up).
  virtual void OnShowStarted(FullScreenAdKind /*kind*/, const std::string& /*placement*/) {}

 protected:
  ~MediationAdsDriver() = default;
};

class MediationAds final : public RuntimeService {
 public:
  explicit MediationAds(Runtime& runtime) : runtime_(runtime) {}
  MediationAds(const MediationAds&) = delete;
  MediationAds& operator=(const MediationAds&) = delete;

  static MediationAds& Of(Runtime& runtime) { return runtime.Service<MediationAds>(); }

  // What the game calls.
  /// A standard-size banner at the position, no placement, drawn over the background colour.
  void LoadBanner(BannerPosition position, const glm::vec4& background);
  void ShowBanner();
  void HideBanner();
  bool IsInterstitialAvailable() const { return interstitialLoaded_; }
  void ShowInterstitial(const std::string& placement);
  bool IsRewardedVideoAvailable() const { return rewardedLoaded_; }
  void ShowRewardedVideo(const std::string& placement);
  /// A full-screen ad is on screen (shown and not yet closed or failed).
  bool IsFullScreenAdShowing() const { return showing_; }
  /// Real time (Clock::RealTime) at which the last full-screen ad left the screen; none before the first.
  std::optional<double> LastFullScreenAdEnd() const { return lastEnd_; }

  Event<> onBannerLoaded;
  Event<const std::string&> onBannerLoadFailed;  // the error
  Event<> onBannerScreenPresented;
  Event<> onBannerScreenDismissed;

  Event<const std::string&> onInterstitialOpened;      // placement
  Event<const std::string&> onInterstitialClosed;      // placement
  Event<const std::string&> onInterstitialShowFailed;  // placement
  Event<const std::string&> onInterstitialLoadFailed;  // the error

  Event<const std::string&> onRewardedVideoStarted;     // placement
  Event<const std::string&> onRewardedVideoShowFailed;  // placement
  Event<const std::string&> onRewardedVideoClosed;      // placement
  Event<const std::string&> onRewardedVideoClicked;     // placement
  /// placement, reward name, reward amount
  Event<const std::string&, const std::string&, int> onRewardedVideoRewarded;
  Event<bool> onRewardedVideoAvailabilityChanged;

  // What the driver calls.
  void SetDriver(MediationAdsDriver* driver) { driver_ = driver; }
  void SetInterstitialLoaded(bool loaded) { interstitialLoaded_ = loaded; }
  /// Announces onRewardedVideoAvailabilityChanged, at once, when the value changes.
  void SetRewardedVideoLoaded(bool loaded);
  /// Ends the full-screen ad on screen: raises closed (or show failed) for it now.
  void RaiseClosed(FullScreenAdKind kind, const std::string& placement);
  void RaiseShowFailed(FullScreenAdKind kind, const std::string& placement);
  /// Runs the call on the main thread at the next frame step (MainThreadQueue).
  void Post(std::function<void()> call);

 private:
  void FailShow(FullScreenAdKind kind, const std::string& placement);
  void LeaveScreen();

  Runtime& runtime_;
  MediationAdsDriver* driver_ = nullptr;
  bool interstitialLoaded_ = false;
  bool rewardedLoaded_ = false;
  bool showing_ = false;
  std::optional<double> lastEnd_;
};

}  // namespace engine
