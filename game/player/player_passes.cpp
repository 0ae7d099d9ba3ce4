/*
 * Turns physics contacts and passed track markers into changes of the run. A trigger goes to the
 * behaviour first and to the contacts if the behaviour leaves it. Solid collisions matter on the
 * goal steps, where a runner below the step's top ends its run and is handed from the spline
 * follower to the rigidbody. Checkpoints end a crash slide, and gates publish the picked stock and
 * change the speed.
 */
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/splines/spline_follower.h"
#include "game/app/main/layers.h"
#include "game/app/tuning/variables.h"
#include "game/player/behaviours/player_behaviour.h"
#include "game/player/character/character.h"
#include "game/player/pile/money_pile.h"
#include "game/player/player.h"
#include "game/player/player_contacts.h"
#include "game/presentation/audio_sfx.h"
#include "game/track/checkpoints/checkpoint.h"
#include "game/track/goal/goal.h"
#include "game/track/stocks/gate.h"
#include "game/track/stocks/segment_invest.h"

void Player::OnTriggerEnter(engine::Collider& other) {
  if (behaviour && behaviour->TriggerEntered(other)) return;
  if (contacts) contacts->OnContact(other);
}

void Player::PassCheckpoint(Checkpoint& checkpoint) {
  checkpoint.OnPassed();
  if (inCrash) EndCrash();
}

void Player::PassFinishLine(Goal& goal) {
  OnGoal();
  goal.OnPassed();
}

// ---- The goal step ------------------------------------------------------------------

void Player::OnCollisionEnter(const engine::Collision& collision) {
  engine::Collider* step = collision.collider;
  // Input is off while the runner climbs its pile, so steps count from StartGoalSlide on.
  if (!step || State() != GameState::Ingame || !inGoal || !InputAllowed()) return;
  if (step->Owner().Layer() != Layers::GoalFloorTrigger) return;
  CollideWithGoalStep(*step);
}

void Player::CollideWithGoalStep(engine::Collider& step) {
  const engine::Transform& stepTransform = step.Owner().GetTransform();
  if (const PlayerVars* vars = Vars())
    Spawn(vars->fxMoneyLoseGoalStep, stepTransform.Position(), stepTransform.Rotation());
  // The runner ran into a step higher than its pile: it bounces back off it.
  if (!Character() || GetCharacterPosition().y >= step.Bounds().max.y) return;
  if (moneyPile) moneyPile->Owner().SetActive(false);
  // Taken while the follower still drives the runner; it is switched off below.
  const engine::Vec3 splineForward = SplineForward();
  OnGameDone();
  if (follower) follower->SetEnabled(false);
  // The root takes over the character's position and the child offsets are zeroed, so the model
  // stays in place. A character 3 units above the root becomes a root 3 units up with the
  // character at 0.
  Owner().GetTransform().SetPosition(GetCharacterPosition());
  Character()->Owner().GetTransform().SetLocalPosition(engine::Vec3{0.0f});
  SetCapsuleLocalPosition(engine::Vec3{0.0f});
  if (body) {
    // A kinematic body ignores forces, so this has to come before AddForce.
    body->SetKinematic(false);
    body->SetUseGravity(true);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    body->AddForce(splineForward * -STEP_BOUNCE_SPEED, engine::ForceMode::VelocityChange);
  }
}

void Player::PassGate(Gate& gate, SegmentInvest& segment) {
  const float offset = follower ? follower->MotionOffset().x : 0.0f;
  std::shared_ptr<StockData> stock = gate.OnPassed(offset);
  if (stockPicked) stockPicked->SetAndInvoke(StockPick{std::move(stock), segment.BoardLookAt()});
  // Holds until OnStockCompleted sets the normal speed again.
  if (const PlayerVars* vars = Vars()) wantedSpeed = vars->boardSpeed;
  if (stockInvestSfx) stockInvestSfx->Play();
}
