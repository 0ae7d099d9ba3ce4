#pragma once
// Procedural meshes, centred on the origin with y up. Sizes below a small
// minimum and segment counts below the least that makes the shape are raised
// to it, so every call returns a drawable mesh with outward normals.

#include <memory>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace engine::Primitives {

std::shared_ptr<Mesh> Box(Vec3 size = Vec3(1.0f));
/// A box whose edges and corners are rounded with cornerRadius (at most half the smallest side).
std::shared_ptr<Mesh> RoundedBox(Vec3 size = Vec3(1.0f), float cornerRadius = 0.1f, int segments = 4);
/// UV sphere: segments around y, rings from pole to pole.
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 12);
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
/// height is the full length, caps included (at least 2 * radius).
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int rings = 8);
/// Base at y = -height / 2, tip at y = +height / 2.
std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
/// Flat in x-z facing +y, subdivided into segments x segments quads.
std::shared_ptr<Mesh> Plane(Vec2 size = Vec2(10.0f), int segments = 1);
/// Flat in x-y facing -z (towards a camera looking down +z), for sprites and boards.
std::shared_ptr<Mesh> Quad(Vec2 size = Vec2(1.0f));

}  // namespace engine::Primitives
