/*
 * Hands trigger colliders to the player and checks what each layer does to money, speed, crash
 * state and gates. The outcome depends on the layer together with a component on the collider's
 * own object or on its parent, so the helpers build both arrangements. Most tests call
 * OnTriggerEnter themselves, which leaves physics out of the result; the last one waits for a real
 * contact. The runner is already running with 20 money, and expected amounts count from there.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/track/bonus/bonus_start_gate.h"
#include "game/track/checkpoints/checkpoint.h"
#include "game/track/checkpoints/crash_checkpoint.h"
#include "game/track/collectibles/key.h"
#include "game/track/pickups/pickup.h"
#include "game/track/taxes/tax_gate.h"
#include "tests/game/player/player_fixture.h"

namespace player_test {
namespace {

// Records who picked it up and does nothing else, so a change of money in these tests comes from
// the player's handling and not from the pickup.
class PickupProbe final : public Pickup {
 public:
  void OnPickUp(PlayerBase& player) override { picker = &player; }
  PlayerBase* picker = nullptr;
};

// Counts calls in place of the real hiding, so a gate hidden twice would show.
class TaxGateProbe final : public TaxGate {
 public:
  void Hide() override { ++hidden; }
  int hidden = 0;
};

class BonusGateProbe final : public BonusStartGate {
 public:
  void Triggered() override { ++triggered; }
  int triggered = 0;
};

class ContactTable : public PlayerFixture {
 protected:
  ContactTable() {
    StartRunning();
    SetMoney(20.0f);
  }

  /// A trigger on a layer with a pickup probe of the given value on the same object.
  engine::Collider& PickupOn(int layer, int value, PickupProbe** probe = nullptr) {
    engine::SceneObject& object = MakeTrigger(layer, {0.0f, 0.0f, 40.0f});
    PickupProbe& pickup = object.AddComponent<PickupProbe>();
    pickup.value = value;
    // The probe is handed out only when the caller asks for it.
    if (probe) *probe = &pickup;
    return *object.GetComponent<engine::BoxCollider>();
  }

  /// A trigger on a layer under a parent that carries T.
  template <class T>
  engine::Collider& TriggerUnder(int layer, T** component = nullptr) {
    engine::SceneObject& parent = runtime.CreateObject("parent");
    T& added = parent.AddComponent<T>();
    if (component) *component = &added;
    engine::SceneObject& object = MakeTrigger(layer, {0.0f, 0.0f, 40.0f});
    // The component sits on the parent and the collider on the child, so the player has to search
    // upwards to find it.
    object.GetTransform().SetParent(&parent.GetTransform());
    return *object.GetComponent<engine::BoxCollider>();
  }
};

TEST_F(ContactTable, PickupRowsChangeTheMoneyByTheirLayer) {
  struct Case {
    const char* name;
    int layer;
    int value;
    bool invincible;
    float expectedMoney;
    bool picked;
    bool hit;
  };
  // The negative row takes 5 although its value is 1, so the loss does not come from the pickup.
  // Invincibility blocks that row completely, even the pickup call, while money is still
  // collected. The rewarded pile is picked up but leaves the 20 untouched.
  const Case cases[] = {
      {"money gives its value", Layers::MoneyTrigger, 3, false, 23.0f, true, false},
      {"money while invincible", Layers::MoneyTrigger, 3, true, 23.0f, true, false},
      {"rewarded pile pays later", Layers::PickupRvTrigger, 50, false, 20.0f, true, false},
      {"negative takes 5", Layers::NegativeTrigger, 1, false, 15.0f, true, true},
      {"negative while invincible", Layers::NegativeTrigger, 1, true, 20.0f, false, false},
      {"a pickup on an unrelated layer", Layers::Water, 3, false, 20.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a revive, which clears the hit; its invincibility lasts only in the invincible cases.
    variables->player.reviveInvincibleDuration = c.invincible ? 2.0f : 0.0f;
    ReviveAndTouch();
    ASSERT_EQ(player->Invincible(), c.invincible);
    // Set after the revive, so neither that nor an earlier case affects the amount.
    SetMoney(20.0f);
    PickupProbe* probe = nullptr;
    engine::Collider& trigger = PickupOn(c.layer, c.value, &probe);
    player->OnTriggerEnter(trigger);
    EXPECT_FLOAT_EQ(Money(), c.expectedMoney);
    EXPECT_EQ(probe->picker == player, c.picked);
    EXPECT_EQ(player->HasHitObstacle(), c.hit);
  }
  // Left by the negative case; the rows after it take nothing and so do not replace it.
  EXPECT_EQ(money->LastLossId(), "Collectible");
}

TEST_F(ContactTable, MoneyTimesTheRemoteMultiplierRoundsHalfToEven) {
  remote->Override<"F_MONEY_PILE_MULTIPLIER">(0.5f);
  struct Case {
    int value;
    float gained;
  };
  // Half of 9 is 4.5 and gives 4, half of 5 is 2.5 and gives 2, half of 7 is 3.5 and gives 4.
  // Rounding halves up would give 5 and 3 for the first two.
  for (const Case& c : {Case{9, 4.0f}, Case{5, 2.0f}, Case{7, 4.0f}}) {
    SCOPED_TRACE(c.value);
    SetMoney(20.0f);
    player->OnTriggerEnter(PickupOn(Layers::MoneyTrigger, c.value));
    EXPECT_FLOAT_EQ(Money(), 20.0f + c.gained);
  }
}

TEST_F(ContactTable, ARowWithoutItsComponentDoesNothing) {
  for (int layer : {Layers::MoneyTrigger, Layers::NegativeTrigger, Layers::ObstacleTrigger, Layers::EnemyTrigger,
                    Layers::JumpPadTrigger, Layers::TaxTrigger, Layers::CrashTrigger, Layers::KeyTrigger}) {
    SCOPED_TRACE(layer);
    // The trigger has the right layer but a bare collider, so a row must cope with finding no
    // component.
    player->OnTriggerEnter(*MakeTrigger(layer, {0.0f, 0.0f, 40.0f}).GetComponent<engine::BoxCollider>());
    EXPECT_FLOAT_EQ(Money(), 20.0f);
    EXPECT_EQ(State(), GameState::Ingame);
    EXPECT_FALSE(jumps->InJump());
    EXPECT_FALSE(player->InCrash());
  }
}

TEST_F(ContactTable, AKeyIsCollectedOnlyWhenItIsAKey) {
  PickupProbe* probe = nullptr;
  engine::Collider& plain = PickupOn(Layers::KeyTrigger, 1, &probe);
  player->OnTriggerEnter(plain);
  // The layer alone is not enough: without a Key the pickup is not even told.
  EXPECT_EQ(probe->picker, nullptr);

  engine::Collider& key = PickupOn(Layers::KeyTrigger, 1, &probe);
  // The Key joins the probe on the same object, and now the pickup goes through.
  key.Owner().AddComponent<Key>();
  player->OnTriggerEnter(key);
  EXPECT_EQ(probe->picker, player);
  // The pickup's value of 1 is not paid out as money.
  EXPECT_FLOAT_EQ(Money(), 20.0f);
}

TEST_F(ContactTable, ThePreStockTriggerSlowsTheRunnerAndSwitchesItselfOff) {
  engine::Collider& trigger =
      *MakeTrigger(Layers::PreStockTrigger, {0.0f, 0.0f, 40.0f}).GetComponent<engine::BoxCollider>();
  player->OnTriggerEnter(trigger);
  // Switched off by the first contact, so it cannot slow the runner again.
  EXPECT_FALSE(trigger.Enabled());
  EXPECT_FLOAT_EQ(player->WantedSpeed(), variables->player.preStockPickSpeed);
}

TEST_F(ContactTable, TaxGateRowsHideTheGateOrTakeTheTaxAfterAMoment) {
  TaxGateProbe* gate = nullptr;
  player->OnTriggerEnter(TriggerUnder<TaxGateProbe>(Layers::TaxGateTrigger, &gate));
  EXPECT_EQ(gate->hidden, 1);
  EXPECT_FLOAT_EQ(Money(), 20.0f);

  // Going from 20 to 15 fits a tax of a quarter of the money, not of 25 bills.
  gate->tax = -25.0f;
  engine::Collider& tax = *MakeTrigger(Layers::TaxTrigger, {0.0f, 0.0f, 40.0f}).GetComponent<engine::BoxCollider>();
  // The tax trigger is a separate object, put under the same gate so that the gate's tax is found
  // through the parent.
  tax.Owner().GetTransform().SetParent(&gate->Owner().GetTransform());
  player->OnTriggerEnter(tax);
  EXPECT_TRUE(player->HasHitObstacle());
  EXPECT_FLOAT_EQ(Money(), 20.0f) << "the tax waits 0.2 s";
  // 15 frames are 0.25 s, just past the wait.
  runtime.RunFrames(15, FRAME);
  EXPECT_FLOAT_EQ(Money(), 15.0f);
  // The loss is marked as instant, the flag that lets an outfit downgrade happen without slow
  // motion.
  EXPECT_TRUE(money->InstantDowngrade());
}

TEST_F(ContactTable, ACrashTriggerStartsTheSlideAndACheckpointEndsIt) {
  CrashCheckpoint* crash = nullptr;
  player->OnTriggerEnter(TriggerUnder<CrashCheckpoint>(Layers::CrashTrigger, &crash));
  EXPECT_TRUE(player->InCrash());
  // The slide has two speeds: three quarters of the normal one during the hop, then the crash
  // speed.
  EXPECT_FLOAT_EQ(player->WantedSpeed(), variables->player.Speed() * 0.75f);
  runtime.RunFrames(60, FRAME);
  EXPECT_FLOAT_EQ(player->WantedSpeed(), variables->player.crashSpeed) << "after the hop";
  EXPECT_FLOAT_EQ(Money(), 20.0f) << "a crash takes no money";

  player->OnTriggerEnter(TriggerUnder<Checkpoint>(Layers::CheckpointTrigger));
  EXPECT_FALSE(player->InCrash());
  // The return to normal speed is read a second later, while the crash itself ends with the
  // contact.
  runtime.RunFrames(60, FRAME);
  EXPECT_FLOAT_EQ(player->WantedSpeed(), variables->player.Speed());
}

TEST_F(ContactTable, TheBonusStartGateIsTriggered) {
  BonusGateProbe* gate = nullptr;
  player->OnTriggerEnter(TriggerUnder<BonusGateProbe>(Layers::BonusStartTrigger, &gate));
  EXPECT_EQ(gate->triggered, 1);
}

TEST_F(ContactTable, RealPhysicsContactsReachTheDispatch) {
  PickupProbe* probe = nullptr;
  engine::Collider& bill = PickupOn(Layers::MoneyTrigger, 4, &probe);
  // Moved close enough for the runner to reach it within the 60 frames below.
  bill.Owner().GetTransform().SetPosition({0.0f, 1.0f, 6.0f});
  runtime.RunFrames(60, FRAME);
  EXPECT_EQ(probe->picker, player);
  // 20 plus 4, so the contact counted once; a second dispatch would give 28.
  EXPECT_FLOAT_EQ(Money(), 24.0f);
}

}  // namespace
}  // namespace player_test
