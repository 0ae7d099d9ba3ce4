#pragma once
// Makes the animation types nameable by content: Animator, AnimatorController
// and AnimationClip. Call once at start-up (calling again is harmless).

namespace engine {

void RegisterAnimationTypes();

}  // namespace engine
