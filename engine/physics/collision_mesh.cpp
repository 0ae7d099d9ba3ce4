/*
 * Checks that a triangle mesh can make a collider and describes the first problem found.
 */
#include "engine/physics/collision_mesh.h"

#include <fmt/format.h>

namespace engine {

std::string CollisionMesh::Problem() const {
  if (vertices.empty()) return "the mesh has no vertices";
  if (triangles.empty()) return "the mesh has no triangles";
  if (triangles.size() % 3 != 0) {
    return fmt::format("the triangle list holds {} indices, not a multiple of 3", triangles.size());
  }
  for (const int index : triangles) {
    // With 4 vertices, indices 0 to 3 pass, while -1 and 4 are reported.
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
      return fmt::format("triangle index {} is outside the {} vertices", index, vertices.size());
    }
  }
  return {};
}

}  // namespace engine
