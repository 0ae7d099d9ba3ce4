#pragma once
// A triangle mesh as plain CPU data: what SplineMesh builds and what it takes
// as the pieces to lay along a spline. Rendering and collision convert it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct MeshData {
  std::vector<Vec3> vertices;
  /// One per vertex, or empty (then every normal is up).
  std::vector<Vec3> normals;
  /// One per vertex, or empty (then every uv is 0).
  std::vector<Vec2> uvs;
  /// Three vertex indices per triangle.
  std::vector<std::uint32_t> indices;

  std::size_t TriangleCount() const { return indices.size() / 3; }
  bool Empty() const { return indices.empty(); }
  void Clear() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    indices.clear();
  }
};

}  // namespace engine
