/*
 * Packs the authored signal and distances, with the caller's position and velocity, into an
 * impulse for the runtime's impulse service.
 */
#include "engine/cameras/camera_impulse_source.h"

#include "engine/cameras/camera_impulses.h"

namespace engine {

void CameraImpulseSource::Describe(TypeBuilder<CameraImpulseSource>& t) {
  t.Field<&CameraImpulseSource::signal>("signal");
  t.Field<&CameraImpulseSource::impactRadius>("impactRadius").Range(0, 1e6);
  t.Field<&CameraImpulseSource::dissipationDistance>("dissipationDistance").Range(0, 1e6);
}

void CameraImpulseSource::GenerateImpulseAt(Vec3 position, Vec3 velocity) {
  // startTime is left at its default because Add stamps it from the clock.
  CameraImpulses::Of(GetRuntime())
      .Add({.origin = position,
            .velocity = velocity,
            .signal = signal,
            .impactRadius = impactRadius,
            .dissipationDistance = dissipationDistance});
}

}  // namespace engine
