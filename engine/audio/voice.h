#pragma once
// Voice: one sound the kit plays on one mixer channel — a sequence of decoded
// clips, where the sequence loops, an optional outro, and what shapes its volume.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/linear_ramp.h"
#include "engine/audio/pcm_clip.h"

namespace engine {

class AudioClip;

struct VoiceClip {
  std::shared_ptr<const PcmClip> pcm;  // never empty
  float volume = 1.0f;
  std::size_t subItem = 0;            // index among the item's sub-items (0 for sources)
  const AudioClip* source = nullptr;  // the clip it was decoded from; the kit's cache keeps it alive
};

struct Voice {
  // What to play.
  std::vector<VoiceClip> sequence;
  int loopFrom = -1;  // index in sequence to go on from after its end; -1: the voice ends
  std::optional<VoiceClip> outro;
  std::size_t startFrame = 0;  // the first clip starts this many frames in

  // What shapes its volume and who may stop it.
  float volume = 1.0f;
  int category = -1;   // the kit's category index; -1: none
  std::string group;   // mixer group; "": none
  std::string item;    // item name ("" for sources)
  float pitch = 1.0f;  // the pitch asked for the play
  bool music = false;  // music is not silenced by the sound mute
  float delay = 0.0f;  // real seconds before it starts
  LinearRamp fade;     // runs on real time once the voice has started
  bool fadeEndsVoice = false;
};

}  // namespace engine
