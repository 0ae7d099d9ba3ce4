/*
 * Runs an enemy's walk or idle wave and its reaction to being hit. Walks are started once by a
 * routine, while the frame update serves idle enemies alone, polling physics until the player
 * comes near. A hit disables the colliders, and the update reads that same state, so an enemy that
 * was hit while idle does not wave afterwards.
 */
#include "game/track/obstacles/enemy.h"

#include <glm/geometric.hpp>

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "engine/splines/spline_tracer.h"
#include "engine/tween/tweens.h"
#include "game/app/main/layers.h"

void Enemy::Describe(engine::TypeBuilder<Enemy>& t) {
  t.Field<&Enemy::baseAnimation>("baseAnimation");
  t.Field<&Enemy::normalizedAnimatonOffset>("normalizedAnimatonOffset").Range(0, 1);
  t.Field<&Enemy::speed>("speed").Range(0, 100);
  t.Field<&Enemy::goldDigger>("goldDigger");
}

std::optional<std::string_view> Enemy::AnimationName(BaseAnimation animation) {
  for (const auto& [walk, name] : ANIMATION_NAMES) {
    if (walk == animation) return name;
  }
  // Idle has no table entry and ends up here, which is how StartMoving knows to play no walk.
  return std::nullopt;
}

void Enemy::Awake() {
  std::vector<engine::CapsuleCollider*> found;
  Owner().GetComponentsInChildren(found, true);
  colliders.assign(found.begin(), found.end());
  animator = Owner().GetComponent<engine::Animator>();
}

void Enemy::Start() { engine::StartRoutine(*this, StartMoving()); }

engine::Routine Enemy::StartMoving() {
  if (const std::optional<std::string_view> walk = AnimationName(baseAnimation)) {
    // An offset of 0.25 starts a quarter of the way into the state, so enemies sharing a walk need
    // not move in step.
    if (animator) animator->Play(*walk, 0, normalizedAnimatonOffset);
    if (goldDigger) goldDigger->PlayWalk(speed);
  }
  if (animator) animator->speed = speed;
  co_await engine::NextFrame();
  if (engine::SplineTracer* tracer = Owner().GetComponent<engine::SplineTracer>()) tracer->Rebuild();
}

void Enemy::Update() {
  if (baseAnimation != BaseAnimation::Idle || activated) return;
  // The first collider stands for all of them, since Triggered disables the whole list. An enemy
  // without capsule colliders never waves.
  if (colliders.empty() || !colliders.front() || !colliders.front()->Enabled()) return;
  if (!PlayerNear()) return;
  if (goldDigger) goldDigger->PlayWave();
  // Set even when there is no character to wave, which also ends the physics query on later
  // frames.
  activated = true;
}

bool Enemy::PlayerNear() const {
  return engine::PhysicsWorld::Of(GetRuntime())
      .CheckSphere(Owner().GetTransform().Position(), WAVE_RADIUS, engine::LayerBit(Layers::Player));
}

void Enemy::Triggered(engine::Vec3 wantedLookDir) {
  for (const engine::Ref<engine::CapsuleCollider>& collider : colliders) {
    // Disabled colliders keep the runner from hitting the same enemy again.
    if (collider) collider->SetEnabled(false);
  }
  if (animator) animator->SetEnabled(false);
  GoldDigger* character = goldDigger.Get();
  if (!character) return;
  character->PlayEncounter();
  // A zero vector cannot be normalised, so the turn is skipped; the encounter is already playing
  // by then.
  if (glm::dot(wantedLookDir, wantedLookDir) <= 0.0f) return;
  // The character is turned rather than the enemy object, so the enemy's own transform stays as
  // the stopped walk left it.
  engine::Tweens::Of(GetRuntime())
      .Rotate(character->Owner(), engine::LookRotation(glm::normalize(wantedLookDir), engine::kUp), TURN_SECONDS,
              {.ease = engine::Ease::OutElastic});
}
