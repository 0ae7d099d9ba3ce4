/*
 * Adds the audio clip, item table, mixer and source types to the type registry that the scene
 * reflection code provides.
 */
#include "engine/audio/register_audio_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_item_table.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/reflection.h"

namespace engine {

void RegisterAudioTypes() {
  TypeRegistry& registry = Registry();
  registry.Add<AudioClip>();
  registry.Add<AudioItemTable>();
  registry.Add<AudioMixer>();
  registry.Add<AudioSource>();
}

}  // namespace engine
