/*
 * Registers the two sorting fields under the names reflection uses for them.
 */
#include "engine/render/renderable.h"

namespace engine {

void Renderable::Describe(TypeBuilder<Renderable>& t) {
  t.Field<&Renderable::sortingLayerName>("sortingLayerName");
  t.Field<&Renderable::sortingOrder>("sortingOrder");
}

}  // namespace engine
