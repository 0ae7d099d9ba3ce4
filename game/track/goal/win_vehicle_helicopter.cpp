#include "game/track/goal/win_vehicle_helicopter.h"

#include <glm/geometric.hpp>

#include "engine/scene/transform.h"

void WinVehicleHelicopter::Describe(engine::TypeBuilder<WinVehicleHelicopter>& t) {
  t.Base<WinVehicleBase>();
  t.Field<&WinVehicleHelicopter::rotationHat>("rotationHat");
}

void WinVehicleHelicopter::OnLanding() {
  if (animator) animator->SetTrigger("land");
}

void WinVehicleHelicopter::LateUpdate() {
  if (!rotationHat) return;
  engine::Vec3 heading = GetTransform().Forward();
  heading.y = 0.0f;
  // Flying straight up or down there is no heading to keep: the rotor stays as it was.
  if (glm::dot(heading, heading) < 1e-8f) return;
  rotationHat->GetTransform().SetRotation(engine::LookRotation(glm::normalize(heading), engine::kUp));
}
