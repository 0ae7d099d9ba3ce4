#pragma once
// Light: the scene's directional light, shining along its object's forward axis.
// The renderer lights with the first enabled Light in the runtime's search order;
// without one, lit surfaces get the ambient colour only.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class Light final : public Component {
 public:
  static void Describe(TypeBuilder<Light>& t);

  Color color{1.0f, 0.96f, 0.9f, 1.0f};
  float intensity = 1.0f;

  /// The world direction the light travels in (unit length).
  Vec3 Direction() const;
};

}  // namespace engine
