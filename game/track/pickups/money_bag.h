#pragma once
// MoneyBag: a bag of bills the runner kicks ahead of itself. It rests
// (kinematic) for its first two frames, then rolls; every 1.5 units rolled over
// ground it spills one bill from the tuning's moneyFab and shrinks a little,
// and with its MAX_SPAWN-th bill it bursts and switches off. A rolling bag that
// hits a resting one sets it rolling; one that hits a rolling bag slows down.
//
// The kick trigger is a sphere on MoneyBagTrigger under the bag's body; only the
// runner's body kicks, and not twice within KICK_GUARD seconds. The kick goes
// between the runner's forward direction on its spline and the direction from
// the runner to the bag, flat on the ground; when those cancel out there is no
// kick.

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/app/tuning/variables.h"
#include "game/presentation/audio_sfx.h"

class MoneyBag final : public engine::Component {
 public:
  static constexpr float KICK_GUARD = 0.2f;      // seconds after a kick in which the runner cannot kick again
  static constexpr float SPAWN_DISTANCE = 1.5f;  // units rolled per bill
  static constexpr float GROUND_RAY = 3.0f;      // how far down a bill finds the ground
  static constexpr float EMPTY_SHRINK = 0.3f;    // an empty bag is this much smaller
  static constexpr float SCALE_SMOOTH_TIME = 0.4f;
  static constexpr const char* ROLL = "roll";

  static void Describe(engine::TypeBuilder<MoneyBag>& t);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  bool Activated() const { return activated; }
  bool Initialized() const { return initialized; }
  int SpawnCount() const { return spawnCount; }
  /// The uniform scale the bag shrinks toward: 1 - EMPTY_SHRINK * spawnCount / MAX_SPAWN.
  float ScaleTarget() const;
  /// The kick direction for a runner facing `forward` and standing at `runner`
  /// kicking a bag at `bag`: both flattened and normalised, averaged and
  /// normalised. Zero when they cancel out or are both zero.
  static engine::Vec3 KickDirection(engine::Vec3 forward, engine::Vec3 runner, engine::Vec3 bag);

  std::shared_ptr<Variables> variables;
  engine::Ref<engine::SphereCollider> trigger;
  std::shared_ptr<AudioSfx> kickedSfx;
  int MAX_SPAWN = 8;
  float FORCE = 30.0f;

 private:
  engine::Routine FirstFrames();
  /// Sets the bag rolling along its velocity at this bag's FORCE (the other bag's call).
  void RollOn(float force);
  void SpillBill();
  engine::Vec3 Position() const;

  engine::Ref<engine::Rigidbody> body;
  engine::Ref<engine::Animator> animator;
  double lastKickTime = -100.0;
  float scaleVelocity = 0.0f;
  float distanceMovedSinceLastSpawn = 0.0f;
  engine::Vec3 lastPosition{0.0f};
  bool initialized = false;
  int spawnCount = 0;
  bool activated = false;
};
