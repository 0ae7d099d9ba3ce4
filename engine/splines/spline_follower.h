#pragma once
// SplineFollower: moves its object along a spline at a speed in world units per
// second of scaled game time, while following is on. Stepped by the Splines
// service in FrameStage::Animation. A positive speed moves towards percent 1, a
// negative one back towards 0; an open spline (or the clip range) stops it at
// its end, a closed one with the full clip range loops. Triggers and nodes
// crossed on the way fire (see SplineTracer).

#include "engine/scene/reflection.h"
#include "engine/splines/spline_tracer.h"

namespace engine {

class SplineFollower final : public SplineTracer {
 public:
  static void Describe(TypeBuilder<SplineFollower>& t);

  float FollowSpeed() const { return followSpeed_; }
  void SetFollowSpeed(float unitsPerSecond) { followSpeed_ = unitsPerSecond; }
  bool IsFollowing() const { return follow_; }
  void SetFollow(bool follow) { follow_ = follow; }

 protected:
  void StepOnSpline(float deltaTime) override;

 private:
  float followSpeed_ = 1.0f;
  bool follow_ = true;
};

}  // namespace engine
