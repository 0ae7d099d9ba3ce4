#pragma once
// PelkoAds: the facade through which the game shows ads. Main owns one
// implementation for the process (the mediation one, or PelkoAdsDummy).
// Implementations raise the events and call the callbacks on the main thread.

#include <functional>
#include <string>

#include "game/framework/ads/facade_event.h"

namespace PelkoBase {

class PelkoAds {
 public:
  using Callback = std::function<void()>;

  virtual ~PelkoAds() = default;

  FacadeEvent<PelkoAds, bool> OnRewardVideoReadyChanged;
  FacadeEvent<PelkoAds, std::string> InterstitialOpened;
  FacadeEvent<PelkoAds, std::string> InterstitialClosed;
  FacadeEvent<PelkoAds, std::string> InterstitialShowFailed;
  FacadeEvent<PelkoAds, std::string> RewardedVideoAdStarted;
  FacadeEvent<PelkoAds, std::string> RewardedVideoAdOpened;
  FacadeEvent<PelkoAds, std::string> RewardedVideoAdClicked;
  FacadeEvent<PelkoAds, bool> RewardVideoAvailabilityChanged;

  virtual void ShowBanner(const std::string& placement) = 0;
  virtual void HideBanner() = 0;
  /// Calls doneCallback (when given) once the interstitial sequence is over.
  virtual void ShowInterstitial(const std::string& placement, Callback doneCallback) = 0;
  /// Asked by the interstitial gate before every ShowInterstitial.
  virtual bool CanShowInterstitial() = 0;
  virtual bool IsRewardedVideoReady() = 0;
  /// Reports that a rewarded-video offer for the placement is on screen.
  virtual void SuggestRewardedVideo(const std::string& placement) = 0;
  /// Calls successCallback when the reward is earned, failCallback otherwise (each when given).
  virtual void ShowRewardVideo(const std::string& placement, Callback successCallback, Callback failCallback) = 0;

 protected:
  // Each raiser raises its event only when it has listeners.
  /// Raises OnRewardVideoReadyChanged with IsRewardedVideoReady().
  void TriggerOnRewardedVideoReadyChanged();
  void TriggerInterstitialOpened(const std::string& placement);
  void TriggerInterstitialClosed(const std::string& placement);
  void TriggerInterstitialShowFailed(const std::string& placement);
  void TriggerRewardedVideoAdStarted(const std::string& placement);
  void TriggerRewardedVideoAdOpened(const std::string& placement);
  void TriggerRewardedVideoAdClicked(const std::string& placement);
  void TriggerRewardVideoAvailable(bool available);
};

}  // namespace PelkoBase
