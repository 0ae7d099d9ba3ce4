/*
 * Queues the mesh under the object's world matrix, and registers both asset references as named
 * fields on top of those of Renderable.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/transform.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
  t.Base<Renderable>();
  t.Field<&MeshRenderer::mesh>("mesh");
  t.Field<&MeshRenderer::material>("material");
}

void MeshRenderer::Collect(RenderQueue& queue) const {
  if (!mesh || !material) return;
  queue.AddMesh(*mesh->GetMesh(), *material, GetTransform().LocalToWorld(), sortingOrder);
}

}  // namespace engine
