/*
 * Hands the request and its callback to the ads facade when an interstitial can show, else runs
 * the callback before returning.
 */
#include "game/ads/interstitial_player.h"

#include "game/framework/services/game_services.h"

namespace Ads {

void InterstitialPlayer::ShowInterstitial(engine::Runtime& runtime, const std::string& placement, Callback done) {
  PelkoBase::PelkoAds* ads = GameServices::Of(runtime).Ads();
  if (ads && ads->CanShowInterstitial()) {
    ads->ShowInterstitial(placement, std::move(done));
    return;
  }
  if (done) done();
}

}  // namespace Ads
