/*
 * Registers the sorting order for reflection; derived renderers include it through Base.
 */
#include "engine/render/renderable.h"

namespace engine {

void Renderable::Describe(TypeBuilder<Renderable>& t) { t.Field<&Renderable::sortingOrder>("sortingOrder"); }

}  // namespace engine
