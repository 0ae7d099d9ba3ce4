/*
 * Counts by scanning the whole log, so a looping sequence adds one per clip started.
 */
#include "engine/audio/audio_recorder.h"

#include <algorithm>

namespace engine {

std::size_t AudioRecorder::CountOf(std::string_view item) const {
  return static_cast<std::size_t>(
      std::count_if(clips_.begin(), clips_.end(), [item](const RecordedClip& clip) { return clip.item == item; }));
}

}  // namespace engine
