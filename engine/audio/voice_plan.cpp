/*
 * Turns a loop mode and a clip count into the clip indices to play, the point to loop from and an
 * optional outro, without touching any audio.
 */
#include "engine/audio/voice_plan.h"

#include <numeric>

namespace engine {

namespace {

std::vector<std::size_t> AllInOrder(std::size_t count) {
  std::vector<std::size_t> all(count);
  std::iota(all.begin(), all.end(), std::size_t{0});
  return all;
}

}  // namespace

VoicePlan PlanVoice(AudioLoopMode mode, std::size_t count, const std::function<std::size_t(std::size_t)>& pick) {
  VoicePlan plan;
  // Returning here keeps pick from being called with 0.
  if (count == 0) return plan;
  const int last = static_cast<int>(count) - 1;
  switch (mode) {
    case AudioLoopMode::LoopClip:
      plan.sequence = {pick(count)};
      plan.loopFrom = 0;
      break;
    case AudioLoopMode::LoopSequence:
      plan.sequence = AllInOrder(count);
      plan.loopFrom = 0;
      break;
    case AudioLoopMode::PlaySequenceAndLoopLast:
      plan.sequence = AllInOrder(count);
      plan.loopFrom = last;
      break;
    case AudioLoopMode::IntroLoopOutro:
      // Four clips give sequence 0, 1 looping from 1, with outro 2; the fourth is not played. One
      // clip gives loopFrom 0.
      plan.sequence = AllInOrder(count < 2 ? count : 2);
      plan.loopFrom = static_cast<int>(plan.sequence.size()) - 1;
      if (count > 2) plan.outro = 2;
      break;
    case AudioLoopMode::DoNotLoop:
    default:
      plan.sequence = {pick(count)};
      break;
  }
  return plan;
}

}  // namespace engine
