/*
 * Enters the animator component and its two asset types in the type registry, where lookups can
 * then find them.
 */
#include "engine/anim/anim_types.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/reflection.h"

namespace engine {

void RegisterAnimationTypes() {
  Registry().Add<Animator>();
  Registry().Add<AnimatorController>();
  Registry().Add<AnimationClip>();
}

}  // namespace engine
