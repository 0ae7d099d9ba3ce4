#pragma once
// AudioSfxGroup: one complete set of the game's sound effects (one variant),
// registered with the audio kit as the category "sfx".

#include <memory>
#include <vector>

#include "engine/scene/reflection.h"
#include "game/app/config/sfx_variant_group.h"
#include "game/presentation/audio_sfx.h"

class AudioSfxGroup final : public SfxVariantGroup {
 public:
  static void Describe(engine::TypeBuilder<AudioSfxGroup>& t) { t.Field<&AudioSfxGroup::soundFxs>("soundFxs"); }

  std::vector<std::shared_ptr<AudioSfx>> soundFxs;

  /// Adds one item per sound, in order, to the current runtime's "sfx" category.
  void AddToAudioKit() override;
};
