/*
 * Steps the registered animators once per Animation stage, in the order they were added. Add and
 * Remove may run in the middle of a pass, so removal only blanks a slot and the list is compacted
 * after the loop.
 */
#include "engine/anim/animators.h"

#include <algorithm>

#include "engine/anim/animator.h"

namespace engine {

Animators::Animators(Runtime& runtime) : runtime_(runtime) { runtime.AddFrameSystem(FrameStage::Animation, *this, 10); }

Animators::~Animators() { runtime_.RemoveFrameSystem(*this); }

void Animators::Add(Animator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void Animators::Remove(Animator& animator) {
  auto it = std::find(animators_.begin(), animators_.end(), &animator);
  if (it == animators_.end()) return;
  *it = nullptr;
  dirty_ = true;
}

std::size_t Animators::Count() const {
  return static_cast<std::size_t>(std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void Animators::Step(FrameStage stage) {
  if (stage != FrameStage::Animation) return;
  const Clock& clock = runtime_.GetClock();
  // Fixed before the loop so that animators added meanwhile wait for the next pass; indexing also
  // survives a reallocation by push_back.
  const std::size_t count = animators_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Animator* animator = animators_[i];
    if (!animator || !animator->IsAlive() || !animator->IsActiveAndEnabled()) continue;
    animator->Advance(animator->unscaledTime ? clock.RealDeltaTime() : clock.DeltaTime());
  }
  if (dirty_) {
    dirty_ = false;
    std::erase(animators_, nullptr);
  }
}

}  // namespace engine
