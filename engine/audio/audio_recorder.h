#pragma once
// AudioRecorder: a log of every clip the audio kit starts, for tests and for
// checking by ear what a run played without a sound card. Hand one to the kit
// (Audio::SetRecorder) before the sounds of interest; the kit adds a line each
// time a channel starts a clip: a play's first clip, each clip of a sequence
// as it moves on or loops round, an outro. A clip that loops on its own
// channel is logged once, with `loops`.
//
//   engine::AudioRecorder recorder;
//   audio.SetRecorder(&recorder);
//   ... run ...
//   recorder.CountOf("pickup");

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RecordedClip {
  double seconds = 0.0;  // real seconds the kit had stepped when the clip started
  std::string item;      // the item's name; "" for audio sources
  std::size_t subItem = 0;
  std::string clip;  // the clip's resource path, or its file for a clip made in code
  bool loops = false;
  bool music = false;
  float volume = 0.0f;  // the 0..1 volume the kit gave it as it started (mutes and ducking included)
};

class AudioRecorder {
 public:
  const std::vector<RecordedClip>& Clips() const { return clips_; }
  /// Clips started for the item.
  std::size_t CountOf(std::string_view item) const;
  void Clear() { clips_.clear(); }
  void Add(RecordedClip clip) { clips_.push_back(std::move(clip)); }

 private:
  std::vector<RecordedClip> clips_;
};

}  // namespace engine
