/*
 * Stores a set of instance transforms and submits them in one queue call, passing the object's own
 * matrix separately instead of multiplying it into each.
 */
#include "engine/render/mesh_batch.h"

#include "engine/scene/transform.h"

namespace engine {

void MeshBatch::Describe(TypeBuilder<MeshBatch>& t) {
  t.Base<Renderable>();
  t.Field<&MeshBatch::mesh>("mesh");
  t.Field<&MeshBatch::material>("material");
}

void MeshBatch::SetTransforms(std::span<const Mat4> transforms) {
  transforms_.assign(transforms.begin(), transforms.end());
}

void MeshBatch::Collect(RenderQueue& queue) const {
  // Both pointers are dereferenced below, so they are checked first.
  if (!mesh || !material || transforms_.empty()) return;
  queue.AddMeshInstances(*mesh->GetMesh(), *material, GetTransform().LocalToWorld(), transforms_, sortingOrder);
}

}  // namespace engine
