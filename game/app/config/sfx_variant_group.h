#pragma once
// SfxVariantGroup: one complete set of the game's sound effects, picked by the
// remote SfxVariant. The sound-effect group asset derives from it and makes its
// sounds the audio kit's "sfx" category in AddToAudioKit; RemoteConfigManager
// calls that once at start-up for the chosen group.

#include "engine/scene/asset.h"

class SfxVariantGroup : public engine::Asset {
 public:
  virtual void AddToAudioKit() = 0;
};
