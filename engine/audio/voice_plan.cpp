/*
 * Turns a loop mode and a clip count into the order of play, the point to loop back to and an
 * optional outro. The plan is reset before the count is tested, so a reused one keeps nothing from
 * its last play.
 */
#include "engine/audio/voice_plan.h"

namespace engine {

namespace {

void AllInOrder(std::size_t count, std::vector<std::size_t>& sequence) {
  for (std::size_t i = 0; i < count; ++i) sequence.push_back(i);
}

}  // namespace

void PlanVoice(AudioLoopMode mode, std::size_t count, const std::function<std::size_t(std::size_t)>& pick,
               VoicePlan& plan) {
  plan.sequence.clear();
  plan.loopFrom = -1;
  plan.outro.reset();
  if (count == 0) return;
  const int last = static_cast<int>(count) - 1;
  switch (mode) {
    case AudioLoopMode::LoopClip:
      plan.sequence.push_back(pick(count));
      plan.loopFrom = 0;
      break;
    case AudioLoopMode::LoopSequence:
      AllInOrder(count, plan.sequence);
      plan.loopFrom = 0;
      break;
    case AudioLoopMode::PlaySequenceAndLoopLast:
      AllInOrder(count, plan.sequence);
      plan.loopFrom = last;
      break;
    case AudioLoopMode::IntroLoopOutro:
      AllInOrder(count < 2 ? count : 2, plan.sequence);
      // One clip gives 0 and two or more give 1. With five clips, 0 plays once, 1 loops, 2 is the
      // outro, and 3 and 4 go unused.
      plan.loopFrom = static_cast<int>(plan.sequence.size()) - 1;
      if (count > 2) plan.outro = 2;
      break;
    case AudioLoopMode::DoNotLoop:
    default:
      plan.sequence.push_back(pick(count));
      break;
  }
}

}  // namespace engine
