#pragma once
// Math aliases shared by the engine and the game (GLM, radians, right-handed,
// y up, z forward for scene objects).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

/// Linear RGBA colour, each channel 0..1.
using Color = glm::vec4;

inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

inline Quat IdentityQuat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

/// Rotation from Euler angles in degrees, applied z, then x, then y (yaw last).
Quat EulerDegrees(Vec3 degrees);
/// The Euler angles in degrees of a rotation built by EulerDegrees.
Vec3 ToEulerDegrees(Quat rotation);
/// Rotation whose forward (+z) axis points along forward and whose up axis is as close to up as possible.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Rotation by angleDegrees about axis (axis need not be unit length; a zero axis gives identity).
Quat AngleAxis(float angleDegrees, Vec3 axis);

}  // namespace engine
