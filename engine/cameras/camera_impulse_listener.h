#pragma once
// CameraImpulseListener: on a virtual camera, adds the offsets of the impulses
// heard at the camera's position to its state (the camera's damping never sees
// them, so a shake leaves no trace once it is over).

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

namespace engine {

class CameraImpulseListener final : public Component {
 public:
  static void Describe(TypeBuilder<CameraImpulseListener>& t);

  /// The offset to add to a camera at position now, times gain.
  Vec3 OffsetAt(Vec3 position) const;

  float gain = 1.0f;
};

}  // namespace engine
