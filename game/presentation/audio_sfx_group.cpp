/*
 * Registers a list of sounds as audio-kit items, each built by AudioSfx::ToAudioItem.
 */
#include "game/presentation/audio_sfx_group.h"

#include "engine/audio/audio.h"
#include "engine/scene/runtime.h"

void AudioSfxGroup::AddToAudioKit() {
  engine::Runtime* runtime = engine::Runtime::Current();
  if (!runtime) return;
  engine::AudioCategory& category = engine::Audio::Of(*runtime).NewCategory("sfx");
  for (const std::shared_ptr<AudioSfx>& sound : soundFxs) {
    // An empty slot is skipped; the rest still register.
    if (sound) category.AddItem(sound->ToAudioItem());
  }
}
