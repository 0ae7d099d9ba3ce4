#include <array>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/splines/spline_follower.h"
#include "game/app/main/layers.h"
#include "game/app/tuning/variables.h"
#include "game/framework/run_events/run_events.h"
#include "game/framework/utils/misc_math.h"
#include "game/player/behaviours/player_behaviour.h"
#include "game/player/character/character.h"
#include "game/player/pile/money_pile.h"
#include "game/player/player.h"
#include "game/player/player_money.h"
#include "game/app/config/remote_config.h"
#include "game/presentation/audio_sfx.h"
#include "game/track/bonus/bonus_start_gate.h"
#include "game/track/checkpoints/checkpoint.h"
#include "game/track/checkpoints/crash_checkpoint.h"
#include "game/track/collectibles/key.h"
#include "game/track/goal/goal.h"
#include "game/track/obstacles/enemy.h"
#include "game/track/obstacles/island_jump.h"
#include "game/track/obstacles/jump_pad.h"
#include "game/track/obstacles/obstacle_base.h"
#include "game/track/pickups/pickup.h"
#include "game/track/stocks/gate.h"
#include "game/track/stocks/segment_invest.h"
#include "game/track/taxes/tax_gate.h"

namespace {

template <class T>
T* OnParent(const engine::Collider& trigger) {
  const engine::SceneObject* parent = trigger.Owner().Parent();
  return parent ? parent->GetComponent<T>() : nullptr;
}

template <class T>
T* Above(const engine::Collider& trigger) {
  return trigger.Owner().GetComponentInParent<T>(true);
}

// The first row whose layer matches the other collider's acts; a row whose component is missing does nothing.
struct ContactRow {
  int layer;
  void (Player::*handle)(engine::Collider& trigger);
};

}  // namespace

void Player::OnTriggerEnter(engine::Collider& other) {
  if (behaviour && behaviour->TriggerEntered(other)) return;
  static constexpr std::array<ContactRow, 16> ROWS{{
      {Layers::MoneyTrigger, &Player::OnMoneyContact},
      {Layers::PickupRvTrigger, &Player::OnRewardedPickupContact},
      {Layers::NegativeTrigger, &Player::OnNegativeContact},
      {Layers::ObstacleTrigger, &Player::OnObstacleContact},
      {Layers::JumpPadTrigger, &Player::OnJumpPadContact},
      {Layers::JumpIslandTrigger, &Player::OnIslandJumpContact},
      {Layers::KeyTrigger, &Player::OnKeyContact},
      {Layers::PreStockTrigger, &Player::OnPreStockContact},
      {Layers::GateTrigger, &Player::OnGateContact},
      {Layers::TaxGateTrigger, &Player::OnTaxGateContact},
      {Layers::TaxTrigger, &Player::OnTaxContact},
      {Layers::CrashTrigger, &Player::OnCrashContact},
      {Layers::CheckpointTrigger, &Player::OnCheckpointContact},
      {Layers::BonusStartTrigger, &Player::OnBonusStartContact},
      {Layers::EnemyTrigger, &Player::OnEnemyContact},
      {Layers::GoalTrigger, &Player::OnGoalContact},
  }};
  const int layer = other.Owner().Layer();
  for (const ContactRow& row : ROWS) {
    if (row.layer == layer) {
      (this->*row.handle)(other);
      return;
    }
  }
}

void Player::OnMoneyContact(engine::Collider& trigger) {
  Pickup* pickup = trigger.Owner().GetComponent<Pickup>();
  if (!pickup) return;
  pickup->OnPickUp(*this);
  const float amount = static_cast<float>(pickup->value) * Remote().MoneyPileMultiplier();
  const int prize = static_cast<int>(PelkoBase::MiscMath::RoundHalfToEven(amount));
  if (money) money->TakePrize(prize, "Unknown", UpdateMethod::Normal);
}

void Player::OnRewardedPickupContact(engine::Collider& trigger) {
  // Its reward arrives later, through PickedUpMoney.
  if (Pickup* pickup = trigger.Owner().GetComponent<Pickup>()) pickup->OnPickUp(*this);
}

void Player::OnNegativeContact(engine::Collider& trigger) {
  Pickup* pickup = trigger.Owner().GetComponent<Pickup>();
  if (!pickup || Invincible()) return;
  pickup->OnPickUp(*this);
  if (money) money->Lose(NEGATIVE_PICKUP_LOSS, "Collectible", UpdateMethod::Normal);
  hasHitObstacle = true;
}

void Player::OnObstacleContact(engine::Collider& trigger) {
  // Obstacles act also while invincible.
  ObstacleBase* obstacle = Above<ObstacleBase>(trigger);
  if (!obstacle) return;
  hasHitObstacle = true;
  OnObstacle(*obstacle);
}

void Player::OnJumpPadContact(engine::Collider& trigger) {
  if (JumpPad* pad = Above<JumpPad>(trigger)) JumpPadJump(*pad);
}

void Player::OnIslandJumpContact(engine::Collider& trigger) {
  if (::IslandJump* jump = Above<::IslandJump>(trigger)) IslandJump(*jump);
}

void Player::OnKeyContact(engine::Collider& trigger) {
  if (!trigger.Owner().GetComponent<Key>()) return;
  if (Pickup* pickup = trigger.Owner().GetComponent<Pickup>()) pickup->OnPickUp(*this);
}

void Player::OnPreStockContact(engine::Collider& trigger) {
  trigger.SetEnabled(false);
  if (const PlayerVars* vars = Vars()) wantedSpeed = vars->preStockPickSpeed;
}

void Player::OnTaxGateContact(engine::Collider& trigger) {
  if (TaxGate* gate = OnParent<TaxGate>(trigger)) gate->Hide();
}

void Player::OnTaxContact(engine::Collider& trigger) {
  TaxGate* gate = OnParent<TaxGate>(trigger);
  if (!gate) return;
  hasHitObstacle = true;
  engine::StartRoutine(*this, TaxRoutine(gate->Tax()));
}

void Player::OnCrashContact(engine::Collider& trigger) {
  CrashCheckpoint* checkpoint = OnParent<CrashCheckpoint>(trigger);
  if (!checkpoint) return;
  checkpoint->Triggered();
  StartCrash();
}

void Player::OnCheckpointContact(engine::Collider& trigger) {
  Checkpoint* checkpoint = OnParent<Checkpoint>(trigger);
  if (!checkpoint) return;
  const engine::Ref<Player> self(this);
  const engine::Ref<Checkpoint> passed(checkpoint);
  // The runner stands while the pass is held.
  HeldStep pass(
      [self, passed](bool held) {
        if (!self) return;
        if (held && self->follower) self->follower->SetFollow(true);
        if (passed) self->CheckpointPass(*passed);
      },
      [self] {
        if (self && self->follower) self->follower->SetFollow(false);
      });
  RunEvents::Of(GetRuntime()).checkpointReached.Invoke(pass, checkpoint->IsGoal());
  pass.RunUnlessHeld();
}

void Player::CheckpointPass(Checkpoint& checkpoint) {
  checkpoint.OnPassed();
  if (inCrash) EndCrash();
}

void Player::OnBonusStartContact(engine::Collider& trigger) {
  BonusStartGate* gate = OnParent<BonusStartGate>(trigger);
  if (!gate) return;
  if (character) character->PlayBonusRun();
  gate->Triggered();
}

void Player::OnEnemyContact(engine::Collider& trigger) {
  Enemy* enemy = Above<Enemy>(trigger);
  if (!enemy || Invincible()) return;
  hasHitObstacle = true;
  OnEnemy(*enemy);
}

void Player::OnGoalContact(engine::Collider& trigger) {
  Goal* goal = inGoal ? nullptr : OnParent<Goal>(trigger);
  if (!goal) return;
  const engine::Ref<Player> self(this);
  const engine::Ref<Goal> passed(goal);
  HeldStep pass([self, passed](bool) {
    if (self && passed) self->GoalPass(*passed);
  });
  RunEvents::Of(GetRuntime()).finishLineReached.Invoke(pass);
  pass.RunUnlessHeld();
}

void Player::GoalPass(Goal& goal) {
  OnGoal();
  goal.OnPassed();
}

// ---- The goal step ------------------------------------------------------------------

void Player::OnCollisionEnter(const engine::Collision& collision) {
  engine::Collider* step = collision.collider;
  if (!step || State() != GameState::Ingame || !inGoal || !InputAllowed()) return;
  if (step->Owner().Layer() != Layers::GoalFloorTrigger) return;
  CollideWithGoalStep(*step);
}

void Player::CollideWithGoalStep(engine::Collider& step) {
  const engine::Transform& stepTransform = step.Owner().GetTransform();
  if (const PlayerVars* vars = Vars()) Spawn(vars->fxMoneyLoseGoalStep, stepTransform.Position(), stepTransform.Rotation());
  // The runner ran into a step higher than its pile: it bounces back off it.
  if (!character || GetCharacterPosition().y >= step.Bounds().max.y) return;
  if (moneyPile) moneyPile->Owner().SetActive(false);
  const engine::Vec3 splineForward = SplineForward();
  OnGameDone();
  if (follower) follower->SetEnabled(false);
  Owner().GetTransform().SetPosition(GetCharacterPosition());
  character->Owner().GetTransform().SetLocalPosition(engine::Vec3{0.0f});
  SetCapsuleLocalPosition(engine::Vec3{0.0f});
  if (body) {
    body->SetKinematic(false);
    body->SetUseGravity(true);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    body->AddForce(splineForward * -STEP_BOUNCE_SPEED, engine::ForceMode::VelocityChange);
  }
}

void Player::OnGateContact(engine::Collider& trigger) {
  Gate* gate = OnParent<Gate>(trigger);
  const engine::SceneObject* gateParent = gate ? gate->Owner().Parent() : nullptr;
  SegmentInvest* segment = gateParent ? gateParent->GetComponent<SegmentInvest>() : nullptr;
  if (!segment) return;
  ++_gatesTriggeredCount;
  const engine::Ref<Player> self(this);
  const engine::Ref<Gate> passedGate(gate);
  const engine::Ref<SegmentInvest> passedSegment(segment);
  HeldStep pass([self, passedGate, passedSegment](bool) {
    if (self && passedGate && passedSegment) self->GatePass(*passedGate, *passedSegment);
  });
  RunEvents::Of(GetRuntime()).gateReached.Invoke(pass, _gatesTriggeredCount);
  pass.RunUnlessHeld();
}

void Player::GatePass(Gate& gate, SegmentInvest& segment) {
  const float offset = follower ? follower->MotionOffset().x : 0.0f;
  std::shared_ptr<StockData> stock = gate.OnPassed(offset);
  if (stockPicked) stockPicked->SetAndInvoke(StockPick{std::move(stock), segment.BoardLookAt()});
  if (const PlayerVars* vars = Vars()) wantedSpeed = vars->boardSpeed;
  if (stockInvestSfx) stockInvestSfx->Play();
}
