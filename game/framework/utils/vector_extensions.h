#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace PelkoBase::VectorExtensions {

/// Length of the (x, y) part.
inline float MagnitudeXY(engine::Vec3 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

inline engine::Vec3 WithX(engine::Vec3 vector3, float value) { return {value, vector3.y, vector3.z}; }
inline engine::Vec3 WithY(engine::Vec3 vector3, float value) { return {vector3.x, value, vector3.z}; }
inline engine::Vec3 WithZ(engine::Vec3 vector3, float value) { return {vector3.x, vector3.y, value}; }

/// (x, z).
inline engine::Vec2 Vector2XZ(engine::Vec3 vector3) { return {vector3.x, vector3.z}; }
/// (x, y, vector2.y): the 2D point on the ground plane at height y.
inline engine::Vec3 Vector3XZ(engine::Vec2 vector2, float y) { return {vector2.x, y, vector2.y}; }

}  // namespace PelkoBase::VectorExtensions
