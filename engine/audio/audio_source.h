#pragma once
// AudioSource: plays one clip through the audio kit from a scene object,
// routed to a mixer group. The sound stops when the component is disabled or
// its object deactivated or destroyed.

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_handle.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class AudioSource final : public Component {
 public:
  static void Describe(TypeBuilder<AudioSource>& t);

  /// Plays clip from its start, ending what the source played before. Does
  /// nothing without a clip, while the source is not active and enabled, or
  /// when the kit runs silent.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  /// True while the clip plays; false while paused and once a clip that does not loop has ended.
  bool IsPlaying() const;
  bool IsPaused() const;
  /// Sets volume (clamped to 0..1), also for the clip playing now.
  void SetVolume(float value);
  /// The kit's handle of what the source plays now (none when it plays nothing).
  AudioHandle Handle() const { return handle_; }

  void OnDisable() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  bool loop = false;
  std::string outputGroup;  // mixer group; "": none

 private:
  AudioHandle handle_;
};

}  // namespace engine
