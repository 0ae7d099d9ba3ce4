#pragma once
// AudioSfx: a named sound effect. The asset's name (the last part of its
// resource path) is the audio-kit item it plays; its clips are what a sound
// group registers under that name.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_handle.h"
#include "engine/audio/audio_item.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

class AudioSfx final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<AudioSfx>& t);

  std::vector<engine::AudioSubItem> clips;
  engine::AudioLoopMode loopMode = engine::AudioLoopMode::DoNotLoop;

  /// The item name: the resource path after its last '/'; "" for an asset made in code.
  std::string_view Name() const;
  /// Plays the item of that name in the current runtime's audio kit; none when
  /// there is no runtime or the kit cannot play it.
  /// `pitch` scales the pitch of its clips.
  engine::AudioHandle Play(float pitch = 1.0f) const;
  /// Plays the item as music: volume 1, no delay, from the start.
  engine::AudioHandle PlayMusic() const;
  /// The kit item this asset describes.
  engine::AudioItem ToAudioItem() const;
};
