#pragma once
// Random signs, flags and vectors from the runtime's global generator.

#include "engine/core/math.h"

namespace PelkoBase::RandomHelper {

/// One draw v in [0, 1]: +1 when v - 0.5 >= 0, else -1.
float Sign();
int SignAsInt();
/// A sign draw, then a uniform r in [min, max]; returns r * sign.
float SignedRange(float min, float max);
/// One draw v in [0, 1]: true when v > 0.5 (a draw of exactly 0.5 is false).
bool Bool();
/// Three uniform draws, x then y then z, each in [min, max] of its axis.
engine::Vec3 Range(engine::Vec3 min, engine::Vec3 max);

/// The rules behind Sign and Bool, applied to a given draw.
int SignOfDraw(float draw);
bool BoolOfDraw(float draw);

}  // namespace PelkoBase::RandomHelper
