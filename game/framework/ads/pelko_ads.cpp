/*
 * Gives ad implementations their way to raise the facade's events. FacadeEvent keeps its event
 * private and makes PelkoAds its friend; friendship is not inherited, so derived classes have to
 * go through these methods.
 */
#include "game/framework/ads/pelko_ads.h"

namespace PelkoBase {

void PelkoAds::TriggerOnRewardedVideoReadyChanged() {
  // The test spares the virtual IsRewardedVideoReady call when nobody listens; the other raisers
  // are handed their argument.
  if (OnRewardVideoReadyChanged.HasListeners()) OnRewardVideoReadyChanged.event.Invoke(IsRewardedVideoReady());
}

void PelkoAds::TriggerInterstitialOpened(const std::string& placement) { InterstitialOpened.event.Invoke(placement); }

void PelkoAds::TriggerInterstitialClosed(const std::string& placement) { InterstitialClosed.event.Invoke(placement); }

void PelkoAds::TriggerInterstitialShowFailed(const std::string& placement) {
  InterstitialShowFailed.event.Invoke(placement);
}

void PelkoAds::TriggerRewardedVideoAdStarted(const std::string& placement) {
  RewardedVideoAdStarted.event.Invoke(placement);
}

void PelkoAds::TriggerRewardedVideoAdOpened(const std::string& placement) {
  RewardedVideoAdOpened.event.Invoke(placement);
}

void PelkoAds::TriggerRewardedVideoAdClicked(const std::string& placement) {
  RewardedVideoAdClicked.event.Invoke(placement);
}

void PelkoAds::TriggerRewardVideoAvailable(bool available) { RewardVideoAvailabilityChanged.event.Invoke(available); }

}  // namespace PelkoBase
