/*
 * Turns physics contacts into reactions of the runner: OnContact picks a handler by the collider's
 * layer, and the handler finds the track object on or above the trigger. Simple contacts act at
 * once on the runner, its money or the track object. The checkpoint, finish line and gate are
 * wrapped in a HeldStep, announced through RunEvents, and carried out immediately unless a
 * listener held them. Handlers do nothing to the runner when the expected component is absent,
 * apart from the pre-stock trigger, which needs none.
 */
#include "game/player/player_contacts.h"

#include <array>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/scene/runtime.h"
#include "engine/splines/spline_follower.h"
#include "game/app/config/remote_config.h"
#include "game/app/main/layers.h"
#include "game/app/tuning/variables.h"
#include "game/framework/run_events/run_events.h"
#include "game/framework/utils/misc_math.h"
#include "game/player/character/character.h"
#include "game/player/player.h"
#include "game/player/player_money.h"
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

constexpr int NEGATIVE_PICKUP_LOSS = 5;

template <class T>
T* OnParent(const engine::Collider& trigger) {
  // Looks at the direct parent only: a component on the trigger itself or on a grandparent is not
  // found, so the trigger has to sit exactly one level below its track object.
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
  void (PlayerContacts::*handle)(Player& runner, engine::Collider& trigger);
};

}  // namespace

void PlayerContacts::Attach(Parts attached) { parts = std::move(attached); }

// Null when no variables were attached, so callers test it. Remote() in contrast has a fallback
// and returns a reference.
const PlayerVars* PlayerContacts::Vars() const { return parts.variables ? &parts.variables->player : nullptr; }

const RemoteConfig& PlayerContacts::Remote() const {
  return parts.remote ? *parts.remote : RemoteConfig::Of(GetRuntime());
}

void PlayerContacts::OnContact(engine::Collider& other) {
  Player* runner = parts.runner.Get();
  if (!runner) return;
  // The table lives inside this member function because the handlers are private. The array size
  // has to equal the number of rows: too small does not compile, while too large adds a zeroed row
  // whose handler is null and which would match layer 0.
  static constexpr std::array<ContactRow, 16> ROWS{{
      {Layers::MoneyTrigger, &PlayerContacts::OnMoney},
      {Layers::PickupRvTrigger, &PlayerContacts::OnRewardedPickup},
      {Layers::NegativeTrigger, &PlayerContacts::OnNegative},
      {Layers::ObstacleTrigger, &PlayerContacts::OnObstacle},
      {Layers::JumpPadTrigger, &PlayerContacts::OnJumpPad},
      {Layers::JumpIslandTrigger, &PlayerContacts::OnIslandJump},
      {Layers::KeyTrigger, &PlayerContacts::OnKey},
      {Layers::PreStockTrigger, &PlayerContacts::OnPreStock},
      {Layers::GateTrigger, &PlayerContacts::OnGate},
      {Layers::TaxGateTrigger, &PlayerContacts::OnTaxGate},
      {Layers::TaxTrigger, &PlayerContacts::OnTax},
      {Layers::CrashTrigger, &PlayerContacts::OnCrash},
      {Layers::CheckpointTrigger, &PlayerContacts::OnCheckpoint},
      {Layers::BonusStartTrigger, &PlayerContacts::OnBonusStart},
      {Layers::EnemyTrigger, &PlayerContacts::OnEnemy},
      {Layers::GoalTrigger, &PlayerContacts::OnGoal},
  }};
  const int layer = other.Owner().Layer();
  for (const ContactRow& row : ROWS) {
    if (row.layer == layer) {
      (this->*row.handle)(*runner, other);
      return;
    }
  }
}

void PlayerContacts::OnMoney(Player& runner, engine::Collider& trigger) {
  Pickup* pickup = trigger.Owner().GetComponent<Pickup>();
  if (!pickup) return;
  pickup->OnPickUp(runner);
  // The value is read after OnPickUp has run, so a pickup has to stay readable once collected.
  const float amount = static_cast<float>(pickup->value) * Remote().MoneyPileMultiplier();
  // Halves go to the even neighbour: a value of 5 at multiplier 1.5 gives 7.5 and pays 8, while at
  // 0.5 it gives 2.5 and pays 2.
  const int prize = static_cast<int>(PelkoBase::MiscMath::RoundHalfToEven(amount));
  if (PlayerMoney* money = runner.Money()) money->TakePrize(prize, "Unknown", UpdateMethod::Normal);
}

void PlayerContacts::OnRewardedPickup(Player& runner, engine::Collider& trigger) {
  // Its reward arrives later, through PickedUpMoney.
  if (Pickup* pickup = trigger.Owner().GetComponent<Pickup>()) pickup->OnPickUp(runner);
}

void PlayerContacts::OnNegative(Player& runner, engine::Collider& trigger) {
  Pickup* pickup = trigger.Owner().GetComponent<Pickup>();
  // An invincible runner leaves the pickup uncollected as well as avoiding the loss and the hit.
  if (!pickup || runner.Invincible()) return;
  pickup->OnPickUp(runner);
  // The loss is the fixed 5, whatever value the pickup carries.
  if (PlayerMoney* money = runner.Money()) money->Lose(NEGATIVE_PICKUP_LOSS, "Collectible", UpdateMethod::Normal);
  runner.TakeHit();
}

void PlayerContacts::OnObstacle(Player& runner, engine::Collider& trigger) {
  // Obstacles act also while invincible.
  ObstacleBase* obstacle = Above<ObstacleBase>(trigger);
  if (!obstacle) return;
  runner.TakeHit();
  runner.OnObstacle(*obstacle);
}

void PlayerContacts::OnJumpPad(Player& runner, engine::Collider& trigger) {
  if (JumpPad* pad = Above<JumpPad>(trigger)) runner.JumpPadJump(*pad);
}

void PlayerContacts::OnIslandJump(Player& runner, engine::Collider& trigger) {
  if (::IslandJump* jump = Above<::IslandJump>(trigger)) runner.IslandJump(*jump);
}

void PlayerContacts::OnKey(Player& runner, engine::Collider& trigger) {
  // Key serves only as a marker here; the Pickup on the same object does the work, so both
  // components are needed.
  if (!trigger.Owner().GetComponent<Key>()) return;
  if (Pickup* pickup = trigger.Owner().GetComponent<Pickup>()) pickup->OnPickUp(runner);
}

void PlayerContacts::OnPreStock(Player& runner, engine::Collider& trigger) {
  // Switched off before the tuning is looked up, so the trigger is spent even when there are no
  // variables. The speed set next is a target that Player::UpdateSpeed eases towards over several
  // frames.
  trigger.SetEnabled(false);
  if (const PlayerVars* vars = Vars()) runner.SetWantedSpeed(vars->preStockPickSpeed);
}

void PlayerContacts::OnTaxGate(Player& /*runner*/, engine::Collider& trigger) {
  // Touching this trigger only hides the gate. The payment comes from a separate trigger on the
  // tax layer, handled by OnTax, which looks for its TaxGate on the parent in the same way.
  if (TaxGate* gate = OnParent<TaxGate>(trigger)) gate->Hide();
}

void PlayerContacts::OnTax(Player& runner, engine::Collider& trigger) {
  TaxGate* gate = OnParent<TaxGate>(trigger);
  if (!gate) return;
  runner.TakeHit();
  runner.PayTax(gate->Tax());
}

void PlayerContacts::OnCrash(Player& runner, engine::Collider& trigger) {
  CrashCheckpoint* checkpoint = OnParent<CrashCheckpoint>(trigger);
  if (!checkpoint) return;
  checkpoint->Triggered();
  runner.StartCrash();
}

void PlayerContacts::OnCheckpoint(Player& runner, engine::Collider& trigger) {
  Checkpoint* checkpoint = OnParent<Checkpoint>(trigger);
  if (!checkpoint) return;
  // The pass may run long after this method has returned, so it captures references that can be
  // tested instead of raw pointers to the runner and the checkpoint.
  const engine::Ref<Player> self(&runner);
  const engine::Ref<Checkpoint> passed(checkpoint);
  // The runner stands while the pass is held.
  HeldStep pass(
      [self, passed](bool held) {
        if (!self) return;
        // Following resumes before the checkpoint is tested, so a checkpoint that disappeared
        // during the hold cannot leave the runner standing.
        if (held && self->Follower()) self->Follower()->SetFollow(true);
        if (passed) self->PassCheckpoint(*passed);
      },
      [self] {
        if (self && self->Follower()) self->Follower()->SetFollow(false);
      });
  // Listeners have to be told before RunUnlessHeld, as this call is their chance to hold the pass.
  RunEvents::Of(GetRuntime()).checkpointReached.Invoke(pass, checkpoint->IsGoal());
  pass.RunUnlessHeld();
}

void PlayerContacts::OnBonusStart(Player& runner, engine::Collider& trigger) {
  BonusStartGate* gate = OnParent<BonusStartGate>(trigger);
  if (!gate) return;
  // The character is optional; the gate is triggered with or without one.
  if (::Character* character = runner.Character()) character->PlayBonusRun();
  gate->Triggered();
}

void PlayerContacts::OnEnemy(Player& runner, engine::Collider& trigger) {
  Enemy* enemy = Above<Enemy>(trigger);
  if (!enemy || runner.Invincible()) return;
  runner.TakeHit();
  runner.OnEnemy(*enemy);
}

void PlayerContacts::OnGoal(Player& runner, engine::Collider& trigger) {
  // Once the runner has reached the goal, further goal triggers are ignored and announce nothing.
  Goal* goal = runner.ReachedGoal() ? nullptr : OnParent<Goal>(trigger);
  if (!goal) return;
  const engine::Ref<Player> self(&runner);
  const engine::Ref<Goal> passed(goal);
  // Unlike the checkpoint, this step has no callback for being held, so holding it does not stop
  // the follower from here.
  HeldStep pass([self, passed](bool) {
    if (self && passed) self->PassFinishLine(*passed);
  });
  RunEvents::Of(GetRuntime()).finishLineReached.Invoke(pass);
  pass.RunUnlessHeld();
}

void PlayerContacts::OnGate(Player& runner, engine::Collider& trigger) {
  Gate* gate = OnParent<Gate>(trigger);
  // Three levels are expected: the trigger, its parent with the Gate, and that object's parent
  // with the SegmentInvest. A gap anywhere ends the contact before it is counted.
  const engine::SceneObject* gateParent = gate ? gate->Owner().Parent() : nullptr;
  SegmentInvest* segment = gateParent ? gateParent->GetComponent<SegmentInvest>() : nullptr;
  if (!segment) return;
  // Raised before the announcement, so the first gate is announced as 1. The count stays raised
  // even if the pass is held and later finds one of its objects gone.
  ++gatesPassed;
  const engine::Ref<Player> self(&runner);
  const engine::Ref<Gate> passedGate(gate);
  const engine::Ref<SegmentInvest> passedSegment(segment);
  HeldStep pass([self, passedGate, passedSegment](bool) {
    if (self && passedGate && passedSegment) self->PassGate(*passedGate, *passedSegment);
  });
  RunEvents::Of(GetRuntime()).gateReached.Invoke(pass, gatesPassed);
  pass.RunUnlessHeld();
}
