#pragma once
// Enemy: a gold digger standing or walking on the track that takes the
// runner's money on contact.
//
// At creation it collects the capsule colliders below it and its own movement
// animator. On its first frame a walking enemy starts its walk state (at its
// offset into the walk) and its character's walk, and the animator takes the
// enemy's speed; a frame later its spline tracer, when it has one, places it on
// the track's latest shape. An idle enemy waves once when a collider on the
// Player layer comes within WAVE_RADIUS; walking enemies never wave.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/capsule_collider.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/track/obstacles/gold_digger.h"

enum class BaseAnimation : std::int32_t { Idle = 0, WalkCircle = 1, WalkStraight = 2 };

template <>
struct engine::EnumNames<BaseAnimation> {
  static EnumInfo Make() { return {{{"Idle", 0}, {"WalkCircle", 1}, {"WalkStraight", 2}}}; }
};

class Enemy : public engine::Component {
 public:
  static constexpr float WAVE_RADIUS = 25.0f;
  static constexpr float TURN_SECONDS = 0.5f;
  /// The movement animator's state for each walk; Idle has none.
  static constexpr std::array<std::pair<BaseAnimation, std::string_view>, 2> ANIMATION_NAMES{
      {{BaseAnimation::WalkCircle, "moveCircle"}, {BaseAnimation::WalkStraight, "moveBounce"}}};

  static void Describe(engine::TypeBuilder<Enemy>& t);

  void Awake() override;
  void Start() override;
  void Update() override;

  /// The runner ran into it: its colliders go off and its movement stops where
  /// it is, the character plays its encounter and turns, the short way, to look
  /// along wantedLookDir (a zero direction leaves its rotation as it is).
  virtual void Triggered(engine::Vec3 wantedLookDir);

  /// The enemy has waved.
  bool Activated() const { return activated; }

  BaseAnimation baseAnimation = BaseAnimation::Idle;
  /// Where the walk starts, as a fraction of its length.
  float normalizedAnimatonOffset = 0.0f;
  float speed = 1.0f;
  engine::Ref<GoldDigger> goldDigger;

 private:
  static std::optional<std::string_view> AnimationName(BaseAnimation animation);
  engine::Routine StartMoving();
  bool PlayerNear() const;

  std::vector<engine::Ref<engine::CapsuleCollider>> colliders;
  engine::Ref<engine::Animator> animator;
  bool activated = false;
};
