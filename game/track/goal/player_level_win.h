#pragma once
// PlayerLevelWin: the driver of the win vehicle on a finish track. Activate
// (from the run mode, when the runner reached the vehicle) boards, starts the
// vehicle a second later and, 0.4 s after that, moves off along the track
// (RunEvents::vehicleStarted) with the finger steering sideways within
// PlayerVars.maxX. Bills touched on the way add to the earnings. At the
// track's end it arrives once: the game is done, the character stands on the
// island celebrating and RunEvents::islandReached is raised.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/reflection.h"
#include "engine/splines/spline_follower.h"
#include "game/run/players/player_base.h"

class WinVehicleBase;

class PlayerLevelWin final : public PlayerBase {
 public:
  static void Describe(engine::TypeBuilder<PlayerLevelWin>& t);

  /// Starts the ride with the runner's outfit tier at the goal.
  void Activate(int outfitIndex);

  void OnFingerDown(const engine::Finger& /*finger*/) override {}
  void OnFingerUpdate(const engine::Finger& finger) override;
  void OnFingerUp(const engine::Finger& /*finger*/) override {}

  engine::SplineFollower* Follower() const { return follower.Get(); }
  WinVehicleBase* Vehicle() const { return vehicle.Get(); }
  bool IsActivated() const { return activated; }
  int OutfitIndex() const { return outfitIndex; }
  bool InputAllowed() const { return inputAllowed; }
  bool InputReceived() const { return inputReceived; }
  float WantedX() const { return wantedX; }
  bool HasArrived() const { return arrived; }
  /// The character standing on the island after the arrival, or nullptr.
  engine::SceneObject* Celebrant() const { return celebrant.Get(); }

  /// Takes the follower (stopped) and the vehicle.
  void Awake() override;
  void Start() override;
  /// Follows at the vehicle's speed and the wanted offset; arrives at the end.
  void Update() override;
  /// A bill (a Pickup on the money-trigger layer) adds its value.
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Ride();
  void Arrive();
  void SpawnEnterEffect(engine::Quat rotation) const;
  /// Where the character stands on arrival: the island's spawn, or 6 units ahead facing on.
  void CharacterSpot(engine::Vec3& position, engine::Quat& rotation) const;
  void PlaceCelebrant();

  engine::Ref<engine::SplineFollower> follower;
  engine::Ref<WinVehicleBase> vehicle;
  engine::Ref<engine::SceneObject> celebrant;
  bool activated = false;
  bool inputAllowed = false;
  bool inputReceived = false;
  bool arrived = false;
  float wantedX = 0.0f;
  float inputToMove = 0.0f;
  int outfitIndex = 0;
};
