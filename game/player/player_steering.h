#pragma once
// PlayerSteering: the runner's sideways steering, a component on the runner's
// object. A finger drag moves the wanted offset from the track's centre line by
// its travel in inches times the touch tuning and the remote sensitivity, never
// past the steering limit. In each run frame the runner lets it ease a wider
// offset back inside the track, keep clear of walls, turn the hat into the move
// and hand the offset to the spline follower.
//
// It steers nothing until the runner hands it its parts (Player::Awake). It
// also holds whether the runner takes input at all and whether a finger is down.

#include <memory>

#include "engine/core/ref.h"
#include "engine/input/finger.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

namespace engine {
class SplineFollower;
}  // namespace engine

class RemoteConfig;
class Variables;
struct PlayerVars;

class PlayerSteering final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PlayerSteering>& /*t*/) {}

  /// What it steers, handed over by the runner.
  struct Parts {
    engine::Ref<engine::SplineFollower> follower;
    engine::Ref<engine::SceneObject> turnHat;
    std::shared_ptr<Variables> variables;
    engine::Ref<const RemoteConfig> remote;  // none: the runtime's
  };
  void Attach(Parts parts);

  /// A finger moved: the wanted offset follows, while input is allowed and time runs.
  void OnFingerMoved(const engine::Finger& finger);
  /// The run frame's steering; `move` is this frame's step toward the wanted
  /// offset and comes back corrected by the wall check.
  void SteerFrame(float& move);
  /// This frame's step from the follower's offset toward the wanted one; 0 without a follower.
  float Move() const;

  /// The farthest sideways offset steering reaches: the island's limit on an island; 0 without tuning.
  float SteeringLimit() const;
  /// Units moved per inch of finger travel before the remote sensitivity.
  float UnitsPerInch() const { return unitsPerInch; }
  bool OnIsland() const;

  float WantedX() const { return wantedX; }
  void SetWantedX(float x) { wantedX = x; }
  bool InputAllowed() const { return inputAllowed; }
  void SetInputAllowed(bool allowed) { inputAllowed = allowed; }
  bool FingerDown() const { return fingerDown; }
  void SetFingerDown(bool down) { fingerDown = down; }

 private:
  static float Sign(float value) { return value < 0.0f ? -1.0f : 1.0f; }
  const PlayerVars* Vars() const;
  const RemoteConfig& Remote() const;
  void CheckWalls(float& move);
  void TurnTowards(float move);

  Parts parts;
  float unitsPerInch = 0.0f;
  float wantedX = 0.0f;
  float rotationVelocity = 0.0f;
  bool inputAllowed = false;
  bool fingerDown = false;
};
