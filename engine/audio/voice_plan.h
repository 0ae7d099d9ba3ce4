#pragma once
// VoicePlan: which of an item's clips one play uses and how they follow each
// other, decided from the loop mode when the play starts.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/audio/audio_item.h"

namespace engine {

struct VoicePlan {
  std::vector<std::size_t> sequence;  // sub-item indices in play order
  int loopFrom = -1;                  // index in sequence to go on from after its end; -1: the sound ends
  std::optional<std::size_t> outro;   // sub-item played once when the sound is stopped

  bool operator==(const VoicePlan&) const = default;
};

/// Fills `plan` for an item of `count` sub-items (empty when count is 0),
/// keeping the capacity it had, so a plan reused from play to play stops
/// allocating. `pick(n)` draws a uniform index in [0, n) for the modes that
/// pick one clip. A mode value the kit does not know plays like DoNotLoop.
/// IntroLoopOutro with one clip loops it; with two it has no outro.
void PlanVoice(AudioLoopMode mode, std::size_t count, const std::function<std::size_t(std::size_t)>& pick,
               VoicePlan& plan);

}  // namespace engine
