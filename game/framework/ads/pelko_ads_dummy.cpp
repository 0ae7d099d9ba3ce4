/*
 * Plays out an ad's events and callback in a fixed order inside the call, so all of them have run
 * when the method returns.
 */
#include "game/framework/ads/pelko_ads_dummy.h"

namespace PelkoBase {

void PelkoAdsDummy::ShowInterstitial(const std::string& placement, Callback doneCallback) {
  TriggerInterstitialOpened(placement);
  TriggerInterstitialClosed(placement);
  if (doneCallback) doneCallback();
}

void PelkoAdsDummy::ShowRewardVideo(const std::string& placement, Callback successCallback, Callback) {
  TriggerRewardedVideoAdOpened(placement);
  TriggerRewardedVideoAdStarted(placement);
  if (successCallback) successCallback();
  // Raised last, so its listeners run after the reward callback.
  TriggerRewardVideoAvailable(true);
}

}  // namespace PelkoBase
