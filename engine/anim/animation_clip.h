#pragma once
// AnimationClip: a data asset of keyed curves over the properties of an object
// tree (rigid, hierarchical animation: no skinning) and of events at times.
//
// A curve names what it drives by `path`, the slash-separated child names from
// the animator's object ("" for that object itself), and `property`:
//   "localPosition.x|y|z", "localEulerAngles.x|y|z" (degrees), "localScale.x|y|z",
//   "active" (the object is active while the value is above 0.5),
//   or any property an AnimatedPropertySink on that object knows (colours, alphas).

#include <string>
#include <vector>

#include "engine/assets/animation_curve.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

namespace engine {

struct ClipCurve {
  static void Describe(TypeBuilder<ClipCurve>& t);

  std::string path;
  std::string property;
  AnimationCurve curve;
};

/// Sent to the AnimationEventReceiver components of the animator's object when
/// the clip plays past `time` (seconds), once per loop.
struct AnimationEvent {
  static void Describe(TypeBuilder<AnimationEvent>& t);

  float time = 0.0f;
  std::string function;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
};

class AnimationClip final : public Asset {
 public:
  static void Describe(TypeBuilder<AnimationClip>& t);

  /// Seconds; 0 takes the time of the last key of any curve.
  float length = 0.0f;
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<AnimationEvent> events;

  /// length when set, else the last key's time (0 for a clip without keys).
  float Length() const;
};

}  // namespace engine
