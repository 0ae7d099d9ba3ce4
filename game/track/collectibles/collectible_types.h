#pragma once

/// Makes the track collectibles nameable by content.
void RegisterCollectibleTypes();
