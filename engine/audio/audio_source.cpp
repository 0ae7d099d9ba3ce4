/*
 * Plays a component's clip through the audio kit and keeps the handle of its latest sound. Play
 * builds the kit when needed; the other calls only look for an existing one and do nothing without
 * it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/volume.h"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
  t.Field<&AudioSource::clip>("clip");
  t.Field<&AudioSource::volume>("volume").Range(0, 1);
  t.Field<&AudioSource::loop>("loop");
  t.Field<&AudioSource::outputGroup>("outputGroup");
}

void AudioSource::Play() {
  // Stopping first keeps a source to one sound, and it happens even when the checks below then
  // prevent a new one.
  Stop();
  if (!clip || !IsActiveAndEnabled()) return;
  handle_ = Audio::Of(GetRuntime()).PlayClip(clip, {.volume = volume, .loop = loop, .group = outputGroup});
}

void AudioSource::Stop() {
  if (!handle_) return;
  // During teardown the kit may already be gone; never build it just to stop.
  if (Audio* audio = GetRuntime().FindService<Audio>()) audio->Stop(handle_);
  handle_ = {};
}

void AudioSource::Pause() {
  if (Audio* audio = GetRuntime().FindService<Audio>()) audio->SetPaused(handle_, true);
}

void AudioSource::UnPause() {
  if (Audio* audio = GetRuntime().FindService<Audio>()) audio->SetPaused(handle_, false);
}

bool AudioSource::IsPlaying() const {
  const Audio* audio = GetRuntime().FindService<Audio>();
  return audio && audio->IsPlaying(handle_);
}

bool AudioSource::IsPaused() const {
  const Audio* audio = GetRuntime().FindService<Audio>();
  return audio && audio->IsPaused(handle_);
}

// The clamped value is stored as well, so the next Play uses it even if nothing is playing now.
void AudioSource::SetVolume(float value) {
  volume = ClampVolume(value);
  if (Audio* audio = GetRuntime().FindService<Audio>()) audio->SetVolume(handle_, volume);
}

// Ends the sound for good; enabling the source again does not resume it here.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
