/*
 * Adds the interstitial player to the engine's type registry when called.
 */
#include "game/ads/ads_types.h"

#include "engine/scene/reflection.h"
#include "game/ads/interstitial_player.h"

void RegisterAdsTypes() { engine::Registry().Add<Ads::InterstitialPlayer>(); }
