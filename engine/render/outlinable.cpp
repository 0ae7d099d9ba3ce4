/*
 * Gathers the mesh renderers at or under the owner and queues an outline for each that qualifies,
 * using this component's colour and width.
 */
#include "engine/render/outlinable.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {

void Outlinable::Describe(TypeBuilder<Outlinable>& t) {
  t.Base<Renderable>();
  t.Field<&Outlinable::color>("color");
  t.Field<&Outlinable::width>("width").Range(0, 64);
}

void Outlinable::Collect(RenderQueue& queue) const {
  // Written as a negated comparison so that a NaN width is rejected as well.
  if (!(width > 0.0f) || color.a <= 0.0f) return;
  // Clearing keeps the vector's capacity, so repeated frames can reuse it.
  found_.clear();
  Owner().GetComponentsInChildren(found_);
  for (const MeshRenderer* renderer : found_) {
    if (!renderer->Enabled() || !renderer->mesh || !renderer->material || renderer->material->IsTransparent()) continue;
    queue.AddOutline(*renderer->mesh->GetMesh(), renderer->GetTransform().LocalToWorld(), color, width);
  }
}

}  // namespace engine
