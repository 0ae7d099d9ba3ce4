#pragma once
// WinVehicleRocket: flies the finish track at 35 and starts landing 1 unit before its end.

#include "game/track/goal/win_vehicle_base.h"

class WinVehicleRocket final : public WinVehicleBase {
 public:
  static void Describe(engine::TypeBuilder<WinVehicleRocket>& t) { t.Base<WinVehicleBase>(); }
  WinVehicleRocket() : WinVehicleBase({.speed = 35.0f, .startEase = engine::Ease::OutCubic, .landingDistance = 1.0f}) {}

  void Activate(int /*outfitIndex*/) override {}
  void ReachedIsland() override {}
};
