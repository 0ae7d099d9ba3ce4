#pragma once
// Damping of virtual cameras: each frame a camera covers a fraction of what is
// left between where it was and where its targets want it. A damping value is
// the time in seconds to cover 99% of a fixed gap; 0 is rigid.
//
// Every step is a fraction of the gap, never a speed: nothing divides by the
// frame time, and a frame time of 0 (time scale 0) takes no step at all.

#include "engine/core/math.h"

namespace engine {

/// The fraction of the gap covered in deltaTime: 1 when damping <= 0, 0 when
/// deltaTime <= 0 or is not finite.
float DampFraction(float damping, float deltaTime);

/// from moved toward to along the axes of frame, each axis with its own damping.
Vec3 DampPosition(Vec3 from, Vec3 to, Quat frame, Vec3 damping, float deltaTime);

/// from turned toward to by heading about up and by pitch, each with its own
/// damping. The result has no roll about its forward axis.
Quat DampRotation(Quat from, Quat to, Vec3 up, float headingDamping, float pitchDamping, float deltaTime);

}  // namespace engine
