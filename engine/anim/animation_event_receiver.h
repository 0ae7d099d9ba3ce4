#pragma once
// AnimationEventReceiver: components on an animator's object that implement it
// receive the events of the clips the animator plays, after the frame's pose
// has been written, in component order.

#include "engine/anim/animation_clip.h"

namespace engine {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
