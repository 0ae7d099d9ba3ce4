#pragma once

/// Makes the track collectibles (pickups, keys, money bags, multiplier tokens) nameable by content.
void RegisterCollectibleTypes();
