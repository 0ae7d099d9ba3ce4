#pragma once

/// Makes the ad placement types nameable by content.
void RegisterAdsTypes();
