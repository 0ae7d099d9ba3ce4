#pragma once
// MiscMath: rounding to steps and small angle helpers. All rounding is half to
// even on the float quotient f / step.

#include "engine/core/math.h"

namespace PelkoBase::MiscMath {

/// The rotation whose forward axis is +z and whose up axis points along (x, y, 0).
engine::Quat LookRotation2D(engine::Vec2 direction);
/// angle - 360 above 180, otherwise angle unchanged (-200 stays -200).
float GetShortAngle(float angle);

/// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
/// Values just under a half round down. Infinities and NaN come back unchanged.
float RoundHalfToEven(float q);

float RoundTo(float f, float roundTo);
float FloorTo(float f, float floorTo);
float CeilTo(float f, float ceilTo);

// The int forms give the rounded quotient times the step. A step of 0, a NaN, or
// a result outside the int range logs a warning and gives 0 (step 0, NaN) or
// the nearest int.
int RoundToInt(float f, int roundTo);
int FloorToInt(float f, int floorTo);
int CeilToInt(float f, int ceilTo);

}  // namespace PelkoBase::MiscMath
