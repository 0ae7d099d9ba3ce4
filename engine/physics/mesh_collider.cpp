/*
 * Turns a collision mesh into the Bullet shape of a collider: a convex hull of the vertices if
 * convex is set or the collider is part of a body, otherwise a tree over the triangles.
 * CreateShape answers a missing or faulty mesh with a log line and a null shape, which
 * PhysicsWorld::Attach takes as nothing to add. Both setters store their value before they call
 * ShapeChanged.
 */
#include "engine/physics/mesh_collider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/core/log.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/part_shape.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using physics_internal::ToBt;

// Hull points are pushed out by the margin; keep it small so the hull keeps its size.
constexpr float kHullMargin = 0.01f;

// The triangle data lives as long as the shape that points into it.
struct TriangleData {
  // An incomplete last triangle is dropped: with 7 indices the loop runs at i = 0 and 3 and stops
  // at 6, since 6 + 2 is not below 7.
  TriangleData(const CollisionMesh& mesh, Vec3 scale) {
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
      triangles.addTriangle(ToBt(mesh.vertices[static_cast<std::size_t>(mesh.triangles[i])] * scale),
                            ToBt(mesh.vertices[static_cast<std::size_t>(mesh.triangles[i + 1])] * scale),
                            ToBt(mesh.vertices[static_cast<std::size_t>(mesh.triangles[i + 2])] * scale));
    }
  }
  btTriangleMesh triangles;
};

// Bases are built in the order listed, so the triangles are filled before btBvhTriangleMeshShape
// builds its tree from them, and they outlive it on destruction.
class TriangleMeshShape final : private TriangleData, public btBvhTriangleMeshShape {
 public:
  TriangleMeshShape(const CollisionMesh& mesh, Vec3 scale)
      : TriangleData(mesh, scale), btBvhTriangleMeshShape(&triangles, true) {}
};

}  // namespace

void MeshCollider::Describe(TypeBuilder<MeshCollider>& t) {
  t.Base<Collider>();
  t.Field<&MeshCollider::mesh_>("mesh");
  t.Field<&MeshCollider::convex_>("convex");
}

void MeshCollider::SetMesh(std::shared_ptr<CollisionMesh> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
  convex_ = convex;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vec3 scale, bool partOfBody) const {
  if (!mesh_) {
    Log::Error("MeshCollider on \"{}\" has no mesh", Owner().Name());
    return nullptr;
  }
  if (const std::string problem = mesh_->Problem(); !problem.empty()) {
    Log::Error("MeshCollider on \"{}\": {}", Owner().Name(), problem);
    return nullptr;
  }
  if (convex_ || partOfBody) {
    auto hull = physics_internal::MakeShape<btConvexHullShape>(partOfBody);
    // The false puts off the bounds update, which recalcLocalAabb then does once for all points.
    for (const Vec3 vertex : mesh_->vertices) hull->addPoint(ToBt(vertex * scale), false);
    hull->recalcLocalAabb();
    hull->setMargin(kHullMargin);
    return hull;
  }
  return std::make_unique<TriangleMeshShape>(*mesh_, scale);
}

}  // namespace engine
