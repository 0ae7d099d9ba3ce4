#pragma once
// A mesh collider. Concave (convex = false) it collides with its triangles and
// only as a static collider or a trigger; as a part of a rigid body, or with
// convex set, it collides as the convex hull of its vertices.

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"

namespace engine {

class MeshCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<MeshCollider>& t);

  const std::shared_ptr<CollisionMesh>& Mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<CollisionMesh> mesh);
  bool Convex() const { return convex_; }
  void SetConvex(bool convex);

 private:
  std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale, bool partOfBody) const override;

  std::shared_ptr<CollisionMesh> mesh_;
  bool convex_ = false;
};

}  // namespace engine
