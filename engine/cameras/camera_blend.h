#pragma once
// CameraBlend: how the brain moves from one live camera to the next — a curve
// of the incoming camera's weight over the blend's duration.

#include "engine/assets/animation_curve.h"
#include "engine/scene/reflection.h"

namespace engine {

enum class CameraBlendStyle {
  Cut,        // jump at once
  EaseInOut,  // smooth start and end
  EaseIn,     // smooth start
  EaseOut,    // smooth end
  HardIn,     // slow start, fast end
  HardOut,    // fast start, slow end
  Linear,
  Custom,  // customCurve
};

template <>
struct EnumNames<CameraBlendStyle> {
  static EnumInfo Make();
};

struct CameraBlend {
  static void Describe(TypeBuilder<CameraBlend>& t);

  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float duration = 2.0f;       // seconds of scaled time
  AnimationCurve customCurve;  // Custom: weight over progress 0..1

  /// A switch with this blend jumps at once: a cut, or a duration of 0 or less.
  bool IsCut() const;
  /// The incoming camera's weight at progress (clamped to 0..1); always in 0..1.
  float Weight(float progress) const;
};

}  // namespace engine
