/*
 * Hands an interstitial request and its callback to the ads facade, or runs the callback itself
 * when nothing can be shown.
 */
#include "game/ads/interstitial_player.h"

#include "game/app/main/main.h"

namespace Ads {

void InterstitialPlayer::ShowInterstitial(const std::string& placement, Callback done) {
  const Main* main = Main::Instance();
  PelkoBase::PelkoAds* ads = main ? main->PelkoAds() : nullptr;
  if (ads && ads->CanShowInterstitial()) {
    ads->ShowInterstitial(placement, std::move(done));
    return;
  }
  if (done) done();
}

}  // namespace Ads
