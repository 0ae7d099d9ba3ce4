/*
 * Registers the light's editable fields and derives its unit direction from the object's forward
 * axis.
 */
#include "engine/render/light.h"

#include "engine/scene/transform.h"

namespace engine {

void Light::Describe(TypeBuilder<Light>& t) {
  t.Field<&Light::color>("color");
  t.Field<&Light::intensity>("intensity").Range(0, 100);
}

Vec3 Light::Direction() const { return glm::normalize(GetTransform().Forward()); }

}  // namespace engine
