#pragma once
// Audio items: a named sound made of one or more clips (its sub-items) and a
// loop mode that says how the clips follow each other.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/reflection.h"

namespace engine {

/// How an item's clips play. The values are stored in content as numbers or names.
enum class AudioLoopMode : int {
  DoNotLoop = 0,                // one clip picked at random, played once
  LoopClip = 1,                 // one clip picked at random, looped
  LoopSequence = 2,             // every clip in order, the whole sequence looped
  PlaySequenceAndLoopLast = 4,  // every clip in order, then the last one looped
  IntroLoopOutro = 5,           // clip 0 once, clip 1 looped; stopping plays clip 2 once
};

template <>
struct EnumNames<AudioLoopMode> {
  static EnumInfo Make();
};

struct AudioSubItem {
  static void Describe(TypeBuilder<AudioSubItem>& t);

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;       // 0..1
  float randomPitch = 0.0f;  // each play picks a pitch in [1 - randomPitch, 1 + randomPitch]
};

struct AudioItem {
  static void Describe(TypeBuilder<AudioItem>& t);

  std::string name;
  AudioLoopMode loopMode = AudioLoopMode::DoNotLoop;
  std::vector<AudioSubItem> subItems;
};

}  // namespace engine
