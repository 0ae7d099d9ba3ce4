/*
 * Derives one item name from the resource path and uses it for playing, for music and for the item
 * handed to the kit, so all three agree.
 */
#include "game/presentation/audio_sfx.h"

#include "engine/audio/audio.h"
#include "engine/scene/runtime.h"

void AudioSfx::Describe(engine::TypeBuilder<AudioSfx>& t) {
  t.Field<&AudioSfx::clips>("clips");
  t.Field<&AudioSfx::loopMode>("loopMode");
}

std::string_view AudioSfx::Name() const {
  const std::string_view path = ResourcePath();
  const std::size_t slash = path.find_last_of('/');
  // "sounds/coin" gives "coin", and a path without a slash is returned whole. The result is a
  // view, so ToAudioItem copies it.
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

engine::AudioHandle AudioSfx::Play(float pitch) const {
  engine::Runtime* runtime = engine::Runtime::Current();
  if (!runtime) return {};
  return engine::Audio::Of(*runtime).Play(Name(), 1.0f, pitch);
}

engine::AudioHandle AudioSfx::PlayMusic() const {
  engine::Runtime* runtime = engine::Runtime::Current();
  if (!runtime) return {};
  return engine::Audio::Of(*runtime).PlayMusic(Name(), {.volume = 1.0f, .delay = 0.0f, .startTime = 0.0f});
}

engine::AudioItem AudioSfx::ToAudioItem() const {
  return {.name = std::string(Name()), .loopMode = loopMode, .subItems = clips};
}
