#pragma once
// A runner built in code on a two-segment fixture track: segment A runs along
// +z from z = 0 to 20, segment B from 20 to 60, joined by a node at A's last
// point. A "Floor" box lies under both on the Default layer. The track objects
// the runner meets through its helpers lie out of its way, so only the helper's
// call touches them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/animation_curve.h"
#include "engine/input/finger.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/runtime.h"
#include "engine/splines/node.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "game/app/config/remote_config.h"
#include "game/app/main/layers.h"
#include "game/app/tuning/variables.h"
#include "game/player/character/character.h"
#include "game/player/character/earnings_level_data.h"
#include "game/player/character/outfit.h"
#include "game/player/pile/money_pile.h"
#include "game/player/player.h"
#include "game/player/player_contacts.h"
#include "game/player/player_jumps.h"
#include "game/player/player_money.h"
#include "game/player/player_outfit.h"
#include "game/player/player_steering.h"
#include "game/track/checkpoints/crash_checkpoint.h"
#include "game/track/goal/goal.h"
#include "game/track/pickups/negative_pickup.h"
#include "game/track/stocks/gate.h"
#include "game/track/stocks/segment_invest.h"
#include "tests/game/player/trigger_box.h"

namespace player_test {

// Frame counts in the tests convert to time through this step: 60 frames are one second and 12
// frames are 0.2 seconds.
inline constexpr float FRAME = 1.0f / 60.0f;
inline constexpr float SEGMENT_A_LENGTH = 20.0f;
inline constexpr float SEGMENT_B_LENGTH = 40.0f;
/// Minimum wealth of the five outfits.
inline constexpr int OUTFIT_MIN_WEALTH[] = {0, 10, 20, 30, 40};

// Both tangents equal the slope, which makes the curve between the keys a straight line. Line(0,
// 0, 1, 30) has slope 30 and reads 15 at 0.5. The two times must differ, since their difference is
// the divisor.
inline engine::AnimationCurve Line(float t0, float v0, float t1, float v1) {
  const float slope = (v1 - v0) / (t1 - t0);
  return engine::AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

/// 0 at both ends, 1 in the middle.
inline engine::AnimationCurve Hop(float length) {
  return engine::AnimationCurve(
      {{0.0f, 0.0f, 0.0f, 0.0f}, {length * 0.5f, 1.0f, 0.0f, 0.0f}, {length, 0.0f, 0.0f, 0.0f}});
}

class PlayerFixture : public ::testing::Test {
 protected:
  PlayerFixture() : PlayerFixture(Asleep{}) { WakeRunner(); }

  /// Builds the runner switched off: components added now are on it when it wakes.
  struct Asleep {};
  explicit PlayerFixture(Asleep) {
    remote->developmentRun = true;
    remote->OnLoaded();
    BuildVariables();
    BuildTrack();
    BuildRunner();
  }

  /// Switches the runner on and puts it on segment A.
  void WakeRunner() {
    runner->SetActive(true);
    player->Init(segmentA);
  }

  /// Runs the frames of the first-frame routine: touch is on afterwards.
  void Settle() { runtime.RunFrames(3, FRAME); }

  /// Settles, then touches: the run starts.
  void StartRunning() {
    // A touch counts only once the first-frame routine has finished, so the frames must run before
    // the finger goes down.
    Settle();
    player->OnFingerDown(engine::Finger{});
  }

  GameState State() const { return gameState->Value(); }
  float Money() const { return earnings->Value(); }
  void SetMoney(float amount) {
    earnings->Set(amount);
    pile->SetMoney(amount);
  }
  engine::SplineFollower& Follower() const { return *player->Follower(); }

  /// A unit trigger box on a layer at a point of the track.
  engine::SceneObject& MakeTrigger(int layer, engine::Vec3 position, const std::string& name = "trigger") {
    return MakeTriggerBox(runtime, layer, position, engine::Vec3(1.0f), nullptr, name);
  }

  /// The revive flow: revived, then the touch that starts the invincibility window.
  void ReviveAndTouch() {
    player->Revive();
    player->OnFingerDown(engine::Finger{});
  }

  /// A negative pickup's trigger: a hit that takes 5, unless the runner is invincible.
  void MeetNegativePickup() {
    engine::SceneObject& negative = MakeTrigger(Layers::NegativeTrigger, OutOfTheWay(), "Negative");
    negative.AddComponent<NegativePickup>();
    player->OnTriggerEnter(*negative.GetComponent<engine::BoxCollider>());
  }

  /// A crash checkpoint's trigger: the crash slide starts.
  void MeetCrashCheckpoint() { player->OnTriggerEnter(TriggerUnder<CrashCheckpoint>(Layers::CrashTrigger)); }

  /// An investment gate's trigger, in a segment with two stocks.
  void MeetGate() {
    engine::SceneObject& segment = runtime.CreateObject("Invest");
    segment.AddComponent<SegmentInvest>().SetStocks(std::make_shared<StockData>(), std::make_shared<StockData>(),
                                                    ChoiceType::Stock);
    engine::SceneObject& gate = runtime.CreateChild(segment, SegmentInvest::GATE_NAME);
    player->OnTriggerEnter(TriggerUnder<Gate>(Layers::GateTrigger, &gate));
  }

  /// The finish line's trigger.
  void MeetFinishLine() {
    engine::SceneObject& goal = runtime.CreateObject("Goal");
    engine::Collider& trigger = TriggerUnder<Goal>(Layers::GoalTrigger, &goal);
    goal.GetComponent<Goal>()->trigger = &trigger;
    player->OnTriggerEnter(trigger);
  }

  engine::Runtime runtime;
  /// The remote settings in a development run: tests set the override flags they need.
  std::shared_ptr<RemoteConfig> remote = std::make_shared<RemoteConfig>();
  std::shared_ptr<Variables> variables = std::make_shared<Variables>();
  std::shared_ptr<GameStateValue> gameState = std::make_shared<GameStateValue>();
  std::shared_ptr<PelkoBase::FloatValue> earnings = std::make_shared<PelkoBase::FloatValue>();
  std::shared_ptr<PelkoBase::BoolValue> onIsland = std::make_shared<PelkoBase::BoolValue>();
  std::shared_ptr<StockResultValue> stockCompleted = std::make_shared<StockResultValue>();
  std::vector<std::shared_ptr<EarningsLevelData>> tiers;
  engine::SplineComputer* segmentA = nullptr;
  engine::SplineComputer* segmentB = nullptr;
  engine::SceneObject* floor = nullptr;
  engine::SceneObject* runner = nullptr;
  engine::SceneObject* turnHat = nullptr;
  engine::SceneObject* capsuleObject = nullptr;
  Player* player = nullptr;
  PlayerSteering* steering = nullptr;
  PlayerMoney* money = nullptr;
  PlayerJumps* jumps = nullptr;
  Character* character = nullptr;
  MoneyPile* pile = nullptr;

 private:
  static engine::Vec3 OutOfTheWay() { return {0.0f, -20.0f, 40.0f}; }

  /// A trigger on a layer under an object (a new one, when none is given) carrying T.
  template <class T>
  engine::Collider& TriggerUnder(int layer, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& holder = parent ? *parent : runtime.CreateObject("holder");
    holder.AddComponent<T>();
    engine::SceneObject& trigger = MakeTrigger(layer, OutOfTheWay());
    trigger.GetTransform().SetParent(&holder.GetTransform());
    return *trigger.GetComponent<engine::BoxCollider>();
  }

  void BuildVariables() {
    PlayerVars& vars = variables->player;
    vars.speed = 10.0f;
    vars.startOffset = 2.0f;
    vars.maxX = 2.2f;
    vars.islandJumpMaxX = 1.2f;
    // A sideways movement of 1 maps to 30 and the line passes through 0, so a runner going
    // straight ahead is not turned.
    vars.xMoveToRotation = Line(0.0f, 0.0f, 1.0f, 30.0f);
    vars.crashJump = Hop(0.4f);
    vars.jumpPadJump = Hop(1.0f);
    vars.islandJump = Hop(1.0f);
    // The tuning holds the same object as the fixture, so a test that sets onIsland changes what
    // the runner reads.
    vars.isPlayerOnIsland = onIsland;
    vars.reviveInvincibleDuration = 2.0f;
    variables->input.touchToMove = 1.0f;
    variables->camera.followTargetXmod = 0.5f;
  }

  void BuildTrack() {
    segmentA = &MakeSegment("SegmentA", 0.0f, SEGMENT_A_LENGTH);
    segmentB = &MakeSegment("SegmentB", SEGMENT_A_LENGTH, SEGMENT_A_LENGTH + SEGMENT_B_LENGTH);
    engine::Node& node = runtime.CreateObject("Junction").AddComponent<engine::Node>();
    // Index 1 is the last point of segment A and index 0 the first of segment B. Both lie at z =
    // 20, so crossing the node causes no jump in position.
    node.AddConnection(*segmentA, 1);
    node.AddConnection(*segmentB, 0);

    floor = &runtime.CreateObject("Floor");
    floor->AddTag("Floor");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, level with the track.
    // Centred at z = 30 with length 80 it spans -10 to 70, 10 units beyond the track at either
    // end.
    floor->GetTransform().SetPosition({0.0f, -0.5f, 30.0f});
    floor->AddComponent<engine::BoxCollider>().SetSize({20.0f, 1.0f, 80.0f});
  }

  engine::SplineComputer& MakeSegment(const std::string& name, float fromZ, float toZ) {
    engine::SplineComputer& spline = runtime.CreateObject(name).AddComponent<engine::SplineComputer>();
    // A linear spline through two points is straight, so its length is just toZ - fromZ and tests
    // can compare distances with z positions directly.
    spline.SetType(engine::SplineType::Linear);
    spline.SetPoints({{.position = {0.0f, 0.0f, fromZ}}, {.position = {0.0f, 0.0f, toZ}}});
    return spline;
  }

  void BuildRunner() {
    runner = &runtime.CreateObject("Runner");
    runner->SetActive(false);
    runner->SetLayer(Layers::Player);
    runner->AddComponent<engine::SplineFollower>();
    engine::Rigidbody& body = runner->AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);

    turnHat = &runtime.CreateChild(*runner, "TurnHat");
    engine::SceneObject& model = runtime.CreateChild(*turnHat, "Character");
    engine::SceneObject& hips = runtime.CreateChild(model, "Hips");
    hips.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    character = &model.AddComponent<Character>();
    character->hips = &hips;
    for (int minWealth : OUTFIT_MIN_WEALTH) {
      auto tier = std::make_shared<EarningsLevelData>();
      tier->minWealth = minWealth;
      tiers.push_back(tier);
      Outfit& outfit = runtime.CreateChild(model, "Outfit").AddComponent<Outfit>();
      outfit.earningsLevel = tier;
      character->outfits.emplace_back(&outfit);
    }

    capsuleObject = &runtime.CreateChild(*runner, "Capsule");
    capsuleObject->SetLayer(Layers::Player);
    engine::CapsuleCollider& capsule = capsuleObject->AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.4f);
    capsule.SetHeight(2.0f);
    capsule.SetCenter({0.0f, 1.0f, 0.0f});

    engine::SceneObject& pileObject = runtime.CreateChild(*runner, "MoneyPile");
    pile = &pileObject.AddComponent<MoneyPile>();
    pile->variables = variables;
    pile->combineMonies = false;
    pile->preallocatedBills = 8;

    player = &runner->AddComponent<Player>();
    player->variables = variables;
    player->gameState = gameState;
    player->earnings = earnings;
    player->stockCompleted = stockCompleted;
    player->turnHat = turnHat;
    player->capsule = &capsule;
    player->moneyPile = pile;
    steering = &runner->AddComponent<PlayerSteering>();
    money = &runner->AddComponent<PlayerMoney>();
    runner->AddComponent<PlayerContacts>();
    jumps = &runner->AddComponent<PlayerJumps>();
    runner->AddComponent<PlayerOutfit>();
  }
};

}  // namespace player_test
