/*
 * Scales the summed impulse offset at a position by gain, and gives zero when the runtime has no
 * impulse service to ask.
 */
#include "engine/cameras/camera_impulse_listener.h"

#include "engine/cameras/camera_impulses.h"

namespace engine {

void CameraImpulseListener::Describe(TypeBuilder<CameraImpulseListener>& t) {
  t.Field<&CameraImpulseListener::gain>("gain");
}

Vec3 CameraImpulseListener::OffsetAt(Vec3 position) const {
  CameraImpulses* impulses = GetRuntime().FindService<CameraImpulses>();
  return impulses ? impulses->OffsetAt(position) * gain : Vec3{0.0f};
}

}  // namespace engine
