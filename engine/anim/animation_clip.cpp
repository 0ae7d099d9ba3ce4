/*
 * Describes clips, curves and events to reflection under string names, and works out how long a
 * clip lasts.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

namespace engine {

void ClipCurve::Describe(TypeBuilder<ClipCurve>& t) {
  t.Field<&ClipCurve::path>("path");
  t.Field<&ClipCurve::property>("property");
  t.Field<&ClipCurve::curve>("curve");
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& t) {
  t.Field<&AnimationEvent::time>("time");
  t.Field<&AnimationEvent::function>("function");
  t.Field<&AnimationEvent::stringParameter>("stringParameter");
  t.Field<&AnimationEvent::floatParameter>("floatParameter");
  t.Field<&AnimationEvent::intParameter>("intParameter");
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& t) {
  t.Field<&AnimationClip::length>("length").Range(0, 3600);
  t.Field<&AnimationClip::loop>("loop");
  t.Field<&AnimationClip::curves>("curves");
  t.Field<&AnimationClip::events>("events");
}

float AnimationClip::Length() const {
  // Zero and negative lengths both fall through to the keys.
  if (length > 0.0f) return length;
  float last = 0.0f;
  for (const ClipCurve& c : curves) {
    // Looking only at the final key relies on each curve keeping its keys in time order. Curves
    // ending at 0.5 and 2.0 give 2.0; curves without keys are skipped.
    if (!c.curve.Keys().empty()) last = std::max(last, c.curve.Keys().back().time);
  }
  return last;
}

}  // namespace engine
