#pragma once
// PelkoAdsDummy: ads without an ad service. No interstitial is ever shown and
// every rewarded video succeeds at once, inside the call.

#include "game/framework/ads/pelko_ads.h"

namespace PelkoBase {

class PelkoAdsDummy final : public PelkoAds {
 public:
  void ShowBanner(const std::string&) override {}
  void HideBanner() override {}
  /// Raises InterstitialOpened, then InterstitialClosed, then calls doneCallback.
  void ShowInterstitial(const std::string& placement, Callback doneCallback) override;
  bool CanShowInterstitial() override { return false; }
  bool IsRewardedVideoReady() override { return true; }
  void SuggestRewardedVideo(const std::string&) override {}
  /// Raises RewardedVideoAdOpened and RewardedVideoAdStarted, calls successCallback, then raises
  /// RewardVideoAvailabilityChanged(true). failCallback is never called.
  void ShowRewardVideo(const std::string& placement, Callback successCallback, Callback failCallback) override;
};

}  // namespace PelkoBase
