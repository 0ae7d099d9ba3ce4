/*
 * Groups the camera-follow tuning, a sideways share and two curves, and registers each value under
 * its content name.
 */
#pragma once

#include "engine/assets/animation_curve.h"
#include "engine/scene/reflection.h"

// Declared only, since a reference parameter needs no full type.
class TuningCheck;

struct CameraVars {
  static void Describe(engine::TypeBuilder<CameraVars>& t) {
    t.Field<&CameraVars::followTargetXmod>("followTargetXmod");
    t.Field<&CameraVars::stackHeightToFollowMix>("stackHeightToFollowMix");
    t.Field<&CameraVars::stackCountToFollowOffset>("stackCountToFollowOffset");
  }
  void Validate(TuningCheck& check);

  float followTargetXmod = 0.5f;  // share of the runner's sideways offset the follow target takes
  engine::AnimationCurve stackHeightToFollowMix;
  engine::AnimationCurve stackCountToFollowOffset;
};
