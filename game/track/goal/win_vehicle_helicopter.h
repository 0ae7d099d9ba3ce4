#pragma once
// WinVehicleHelicopter: flies the finish track at 20 and starts landing 5 units
// before its end, firing the animator's "land". Its rotor stays level: after
// every frame `rotationHat` looks along the flattened heading, world up.

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "game/track/goal/win_vehicle_base.h"

class WinVehicleHelicopter final : public WinVehicleBase {
 public:
  static void Describe(engine::TypeBuilder<WinVehicleHelicopter>& t);
  WinVehicleHelicopter()
      : WinVehicleBase({.speed = 20.0f, .startEase = engine::Ease::InOutSine, .landingDistance = 5.0f}) {}

  void Activate(int /*outfitIndex*/) override {}
  void ReachedIsland() override {}
  void LateUpdate() override;

  engine::Ref<engine::SceneObject> rotationHat;

 protected:
  void OnLanding() override;
};
