#include "game/ads/ads_types.h"

void RegisterAdsTypes() {}
