#pragma once
// AnimationOffsetter: on its first frame, replays the state the animator on
// its object is in on layer 0 from a random point (a normalised time drawn
// uniformly from [0, 1] by PresentationRandom, never by the global generator
// that gameplay draws from), so that copies of one
// template do not move in step. Nothing without an animator.
//
// It looks after the frame's animation step (LateUpdate), when the layer has
// entered its first state, a state played at start included; the replay
// shows from the next step. Then it switches itself off.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class AnimationOffsetter final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AnimationOffsetter>& /*t*/) {}

  void LateUpdate() override;
};
