#pragma once
// Content readers of AnimationCurve and Gradient (registered in Converters()).
//
// A curve is a list of keys, each [time, value] or [time, value, inTangent, outTangent];
// keys given without tangents get smooth ones (the average slope of their neighbours).
// A gradient is {"mode": "Blend" | "Fixed", "colorKeys": [{"time": t, "color": [r, g, b]}],
// "alphaKeys": [{"time": t, "alpha": a}]}, every member optional.

#include <string>

#include "engine/assets/animation_curve.h"
#include "engine/assets/content_converters.h"
#include "engine/assets/gradient.h"

namespace engine {

bool ReadAnimationCurve(const Json& value, AnimationCurve& out, std::string& error);
bool ReadGradient(const Json& value, Gradient& out, std::string& error);

}  // namespace engine
