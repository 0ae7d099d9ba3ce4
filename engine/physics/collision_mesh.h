#pragma once
// CollisionMesh: triangle geometry for mesh colliders, shared by reference.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

namespace engine {

class CollisionMesh : public Asset {
 public:
  static void Describe(TypeBuilder<CollisionMesh>& t) {
    t.Field<&CollisionMesh::vertices>("vertices");
    t.Field<&CollisionMesh::triangles>("triangles");
  }

  std::vector<Vec3> vertices;
  std::vector<int> triangles;  // three vertex indices per triangle

  /// Empty when the mesh can make a collider; otherwise what is wrong with it.
  std::string Problem() const;
};

}  // namespace engine
