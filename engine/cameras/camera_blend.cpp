/*
 * Maps a blend's progress to the incoming camera's weight, with one formula for each style. Input
 * and result are both clamped to 0..1, and a non-finite value counts as a finished blend.
 */
#include "engine/cameras/camera_blend.h"

#include <algorithm>
#include <cmath>

namespace engine {

EnumInfo EnumNames<CameraBlendStyle>::Make() {
  // The numbers follow the order of the enumerators, so reordering the enum means changing them
  // too.
  return {{{"Cut", 0},
           {"EaseInOut", 1},
           {"EaseIn", 2},
           {"EaseOut", 3},
           {"HardIn", 4},
           {"HardOut", 5},
           {"Linear", 6},
           {"Custom", 7}}};
}

void CameraBlend::Describe(TypeBuilder<CameraBlend>& t) {
  t.Field<&CameraBlend::style>("style");
  t.Field<&CameraBlend::duration>("duration").Range(0, 1e4);
  t.Field<&CameraBlend::customCurve>("customCurve");
}

// Written as a negation so that a NaN duration also counts as a cut.
bool CameraBlend::IsCut() const { return style == CameraBlendStyle::Cut || !(duration > 0.0f); }

float CameraBlend::Weight(float progress) const {
  const float t = std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 1.0f;
  const float rest = 1.0f - t;
  float weight = t;
  switch (style) {
    case CameraBlendStyle::Cut:
      weight = 1.0f;
      break;
    case CameraBlendStyle::EaseInOut:
      // Smoothstep: flat at both ends, with 0.25 giving 0.15625 and 0.5 giving 0.5.
      weight = t * t * (3.0f - 2.0f * t);
      break;
    case CameraBlendStyle::EaseIn:
      weight = t * t;
      break;
    case CameraBlendStyle::EaseOut:
      weight = 1.0f - rest * rest;
      break;
    case CameraBlendStyle::HardIn:
      weight = t * t * t;
      break;
    case CameraBlendStyle::HardOut:
      weight = 1.0f - rest * rest * rest;
      break;
    case CameraBlendStyle::Linear:
      weight = t;
      break;
    case CameraBlendStyle::Custom:
      weight = customCurve.Evaluate(t);
      break;
  }
  // A custom curve can leave 0..1 between its ends, so its result is clamped here.
  return std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 1.0f;
}

}  // namespace engine
