/*
 * Turns physics contacts into rolling and rolled distance into spilled bills. Kicks and bumps
 * change the body's velocity; Update measures the resulting path, spills a bill when enough has
 * built up, and eases the scale toward a target set by the bills spilled so far. The spill count
 * drives both the shrinking and the end of the bag.
 */
#include "game/track/pickups/money_bag.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/damped_smoothing.h"
#include "engine/physics/collision.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/runtime.h"
#include "engine/splines/spline_follower.h"
#include "game/app/main/layers.h"
#include "game/presentation/haptics/haptic_manager.h"
#include "game/run/players/player_base.h"

namespace {

// A zero vector stays zero instead of turning into NaNs.
engine::Vec3 Normalized(engine::Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : engine::Vec3(0.0f);
}

// Drops height, so a bag lying above or below the runner's origin is not kicked up or down.
engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void MoneyBag::Describe(engine::TypeBuilder<MoneyBag>& t) {
  t.Field<&MoneyBag::variables>("variables");
  t.Field<&MoneyBag::trigger>("trigger");
  t.Field<&MoneyBag::kickedSfx>("kickedSfx");
  t.Field<&MoneyBag::MAX_SPAWN>("MAX_SPAWN").Range(1, 1000);
  t.Field<&MoneyBag::FORCE>("FORCE").Range(0.0, 1000.0);
}

void MoneyBag::Awake() {
  animator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>(true));
  body = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
  if (body) body->SetKinematic(true);
  // Far enough back that a kick at time 0 passes the guard: 0 is later than -99.8.
  lastKickTime = -100.0;
  spawnCount = 0;
}

void MoneyBag::Start() { engine::StartRoutine(*this, FirstFrames()); }

engine::Routine MoneyBag::FirstFrames() {
  co_await engine::WaitFrames(2);
  initialized = true;
  if (body) body->SetKinematic(false);
  // Measuring starts here, so being placed or moved during the first frames does not count as
  // rolling.
  distanceMovedSinceLastSpawn = 0.0f;
  lastPosition = Position();
}

engine::Vec3 MoneyBag::Position() const { return GetTransform().Position(); }

float MoneyBag::ScaleTarget() const {
  // Halfway through 8 bills, emptied is 0.5 and the target scale is 0.85; the float casts prevent
  // integer division, which would give 0 until the last bill.
  const float emptied = std::clamp(static_cast<float>(spawnCount) / static_cast<float>(MAX_SPAWN), 0.0f, 1.0f);
  return 1.0f - EMPTY_SHRINK * emptied;
}

engine::Vec3 MoneyBag::KickDirection(engine::Vec3 forward, engine::Vec3 runner, engine::Vec3 bag) {
  const engine::Vec3 along = Normalized(Flat(forward));
  const engine::Vec3 toBag = Normalized(Flat(bag - runner));
  // Facing +z with the bag straight to the +x side gives about (0.71, 0, 0.71). With the bag
  // directly behind, the two cancel and the result is zero.
  return Normalized(along + toBag);
}

void MoneyBag::OnTriggerEnter(engine::Collider& other) {
  engine::Runtime& runtime = GetRuntime();
  const double now = runtime.GetClock().Time();
  if (now <= lastKickTime + KICK_GUARD || !body) return;
  engine::Rigidbody* kicker = other.AttachedRigidbody();
  if (!kicker || !kicker->GetComponent<PlayerBase>()) return;

  const engine::SplineFollower* follower = kicker->GetComponent<engine::SplineFollower>();
  // Without a spline follower the forward part is zero, and the kick goes straight from the runner
  // to the bag.
  const engine::Vec3 forward = follower ? follower->CurrentSample().forward : engine::Vec3(0.0f);
  const engine::Vec3 direction = KickDirection(forward, kicker->GetTransform().Position(), Position());
  // Leaves before lastKickTime is set, so a contact without a direction does not use up the guard
  // time.
  if (direction == engine::Vec3(0.0f)) return;

  if (kickedSfx) kickedSfx->Play();
  // Adds to the velocity the bag already has, unlike RollOn, which replaces it.
  body->AddForce(direction * FORCE, engine::ForceMode::VelocityChange);
  lastKickTime = now;
  activated = true;
  HapticManager::PlayHaptic(HapticManager::HapticType::MEDIUM);
  if (animator) animator->SetTrigger(ROLL);
}

void MoneyBag::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.collider || collision.collider->Owner().Layer() != Layers::DefaultNotPlayer) return;
  MoneyBag* other = collision.rigidbody ? collision.rigidbody->GetComponent<MoneyBag>() : nullptr;
  if (!other || other == this) return;
  if (other->activated) {
    // Just this bag loses half its speed here; the other's velocity is left alone.
    if (body) body->SetVelocity(body->Velocity() * 0.5f);
    return;
  }
  other->RollOn(FORCE);
}

void MoneyBag::RollOn(float force) {
  if (animator) animator->SetTrigger(ROLL);
  // Keeps the direction the body is moving in and replaces its speed. A body without velocity
  // stays still, as Normalized returns zero.
  if (body) body->SetVelocity(Normalized(body->Velocity()) * force);
  activated = true;
}

void MoneyBag::Update() {
  const engine::Vec3 position = Position();
  if (initialized) {
    // Adds up the path length frame by frame, so rolling back and forth counts as well.
    distanceMovedSinceLastSpawn += glm::length(position - lastPosition);
    if (distanceMovedSinceLastSpawn > SPAWN_DISTANCE) SpillBill();
    engine::Transform& transform = GetTransform();
    // scaleVelocity is the smoothing's own state and must persist between frames. Reading x alone
    // is enough because the scale is written equally to all axes.
    const float scale = engine::SmoothDamp(transform.LocalScale().x, ScaleTarget(), scaleVelocity, SCALE_SMOOTH_TIME,
                                           GetRuntime().GetClock().DeltaTime());
    transform.SetLocalScale(engine::Vec3(scale));
  }
  lastPosition = position;
}

// Called once the distance is exceeded. Without ground it returns before the reset, so the
// distance is kept and one bill falls when ground is found again, however long the gap was.
void MoneyBag::SpillBill() {
  engine::Runtime& runtime = GetRuntime();
  const std::optional<engine::RaycastHit> ground = engine::PhysicsWorld::Of(runtime).Raycast(
      Position(), -engine::kUp, GROUND_RAY, engine::LayerBit(Layers::Default), engine::QueryTriggers::Ignore);
  if (!ground) return;  // no ground under the bag: the next frame tries again
  engine::SceneObject* parent = Owner().Parent();
  if (const engine::SceneObject* bill = variables ? variables->moneyBag.moneyFab.Get() : nullptr) {
    // LookRotation keeps a bag at rest unturned instead of facing a NaN direction.
    const engine::Vec3 velocity = body ? body->Velocity() : engine::Vec3(0.0f);
    runtime.Instantiate(
        *bill,
        {.parent = parent, .worldPose = true, .position = ground->point, .rotation = engine::LookRotation(velocity)});
  }
  // Starts again from zero instead of carrying the excess over: after 1.7 units the extra 0.2 is
  // dropped, and a frame spills one bill at most.
  distanceMovedSinceLastSpawn = 0.0f;
  // Counts even when there is no bill template, so the bag still shrinks and ends.
  ++spawnCount;
  if (spawnCount < MAX_SPAWN) return;
  if (const engine::SceneObject* fx = variables ? variables->moneyBag.fxBagHide.Get() : nullptr) {
    // Placed under the bag's parent, not the bag, so switching the bag off does not switch the
    // effect off.
    runtime.Instantiate(
        *fx, {.parent = parent, .worldPose = true, .position = Position(), .rotation = GetTransform().Rotation()});
  }
  Owner().SetActive(false);
}
