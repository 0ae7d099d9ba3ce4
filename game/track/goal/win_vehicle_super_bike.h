#pragma once
// WinVehicleSuperBike: rides the finish track at 30 and starts landing 1 unit
// before its end. It carries a still copy of the rider: the current gender's
// skin model, posed on the bike from that gender's pose object and bones, in
// the runner's outfit tier.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "game/app/tuning/variables.h"
#include "game/track/goal/win_vehicle_base.h"

class WinVehicleSuperBike final : public WinVehicleBase {
 public:
  static void Describe(engine::TypeBuilder<WinVehicleSuperBike>& t);
  WinVehicleSuperBike()
      : WinVehicleBase({.speed = 30.0f, .startEase = engine::Ease::InOutCubic, .landingDistance = 1.0f}) {}

  /// Replaces the rider copy by a new one, posed and dressed in outfitIndex.
  void Activate(int outfitIndex) override;
  /// Poses off, rider copy gone, the animator's "end".
  void ReachedIsland() override;
  /// Switches both pose objects off.
  void Start() override;

  /// The rider copy, or nullptr.
  engine::SceneObject* Rider() const { return skin.Get(); }

  engine::Ref<engine::SceneObject> female;
  engine::Ref<engine::SceneObject> male;
  std::vector<engine::Ref<engine::SceneObject>> femaleBones;
  std::vector<engine::Ref<engine::SceneObject>> maleBones;
  std::shared_ptr<Variables> variables;  // without a saved game, the rider wears player.maleSkins' first skin

 private:
  void SetPosesActive(bool active);
  void PoseRider(engine::SceneObject& rider, const engine::SceneObject& pose,
                 const std::vector<engine::Ref<engine::SceneObject>>& poseBones) const;

  engine::Ref<engine::SceneObject> skin;
};
