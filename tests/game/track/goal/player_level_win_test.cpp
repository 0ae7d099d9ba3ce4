/*
 * Follows a driver through the whole finish ride: boarding, starting, moving off along the spline,
 * steering, taking bills and arriving on the island. The fixture builds the track switched off,
 * adds a rocket and connects counters to the run events before anything wakes. Tests then call
 * Wake, usually let the bills be laid, call Activate and advance time; steering is accepted once
 * the vehicle has moved off. Finger and trigger input is mostly passed straight to the driver's
 * handlers, while one test lets the physics find the bills.
 */
#include "game/track/goal/player_level_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scoped_connection.h"
#include "engine/input/fingers.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/app/main/layers.h"
#include "game/framework/run_events/run_events.h"
#include "game/track/goal/win_vehicle_rocket.h"
#include "game/track/pickups/money_pickup.h"
#include "tests/game/recording_haptics.h"
#include "tests/game/track/goal/finish_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using HapticType = HapticManager::HapticType;

using finish_test::FinishTrack;

constexpr float NEAR = 1e-3f;

// A rocket on a 20-unit track, the bills laid, the events counted.
class FinishRide : public FinishTrack {
 protected:
  // The connections are made while the track is still off, so events raised from its first frame
  // on are counted.
  FinishRide() {
    Build(20.0f);
    AddDriver<WinVehicleRocket>();
    RunEvents& events = RunEvents::Of(runtime);
    connections.push_back(events.vehicleStarted.Connect(engine::Listener<>::Bind(this, &FinishRide::OnStarted)));
    connections.push_back(events.islandReached.Connect(engine::Listener<>::Bind(this, &FinishRide::OnArrived)));
    connections.push_back(events.rideHintShown.Connect(engine::Listener<>::Bind(this, &FinishRide::OnHintShown)));
    connections.push_back(events.rideHintHidden.Connect(engine::Listener<>::Bind(this, &FinishRide::OnHintHidden)));
    connections.push_back(gameState->Connect(engine::Listener<GameState>::Bind(this, &FinishRide::OnState)));
  }

  void OnStarted() { ++started; }
  void OnArrived() { ++arrived; }
  void OnHintShown() { hint.push_back("shown"); }
  void OnHintHidden() { hint.push_back("hidden"); }
  void OnState(GameState state) {
    states.push_back(state);
    // The state is sampled inside the callback because the order matters: the follower must
    // already have stopped when the game state changes. A look after the ride could not tell which
    // came first.
    followingAtGameDone = driver->Follower()->IsFollowing();
  }

  /// Activated after the bills are laid; runs until 0.6 s after the vehicle moved off.
  void RideUntilSteerable() {
    Wake();
    RunSeconds(3.0);
    driver->Activate(2);
    // Boarding takes 1 s and starting 0.4 s, so 1.45 s ends just after the vehicle has moved off,
    // while nearly the whole track still lies ahead.
    RunSeconds(1.45);
  }

  // As members of the derived fixture these are destroyed before the runtime and the game state in
  // the base class, so they disconnect while both still exist.
  std::vector<engine::ScopedConnection> connections;
  int started = 0;
  int arrived = 0;
  std::vector<GameState> states;
  std::vector<std::string> hint;
  // Starts as true so that a game state that never changes fails the check as well.
  bool followingAtGameDone = true;
};

TEST_F(FinishRide, FromActivateTheVehicleBoardsStartsMovesOffAndArrivesOnceOnTheIsland) {
  Wake();
  RunSeconds(3.0);
  driver->Activate(2);
  EXPECT_TRUE(driver->IsActivated());
  EXPECT_EQ(driver->OutfitIndex(), 2);

  // At 1.3 s the vehicle is past boarding but still starting, so the start event, the input and
  // the follower must all be waiting. The next 0.15 s carries it over the 1.4 s mark.
  RunSeconds(1.3);
  EXPECT_EQ(started, 0) << "boarding 1 s, starting 0.4 s";
  EXPECT_FALSE(driver->InputAllowed());
  EXPECT_FALSE(driver->Follower()->IsFollowing());
  EXPECT_TRUE(levelWin->HiddenBills().empty()) << "revealed on boarding";

  RunSeconds(0.15);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(driver->InputAllowed());
  EXPECT_TRUE(driver->Follower()->IsFollowing());

  for (int frame = 0; frame < 600 && !driver->HasArrived(); ++frame) runtime.RunFrames(1, finish_test::STEP);
  ASSERT_TRUE(driver->HasArrived());
  // Comparing the whole list shows that the state changed once and to nothing else.
  EXPECT_EQ(states, std::vector<GameState>{GameState::GameDone});
  EXPECT_FALSE(followingAtGameDone) << "the follower stops before the game is done";
  EXPECT_FALSE(driver->InputAllowed());
  EXPECT_EQ(arrived, 1);
  ASSERT_FALSE(haptics.Played().empty());
  EXPECT_EQ(haptics.Played().back(), HapticType::HEAVY);

  // The character stands on the island's spawn: the island centre is 7 past the end at z 20.
  ASSERT_NE(driver->Celebrant(), nullptr);
  EXPECT_EQ(driver->Celebrant()->Parent(), &track);
  // The island's centre is at z 20 + 7 = 27, and the spawn marker lies at (3, 0, -5) from it,
  // which gives (3, 0, 22).
  EXPECT_NEAR(glm::distance(driver->Celebrant()->GetTransform().Position(), engine::Vec3(3.0f, 0.0f, 22.0f)), 0.0f,
              NEAR);

  RunSeconds(1.0);
  EXPECT_EQ(arrived, 1) << "arrives once";
  EXPECT_EQ(states.size(), 1u);
}

TEST_F(FinishRide, WithoutAnIslandTheCharacterLandsSixUnitsAheadOfTheVehicleFacingOn) {
  // The constructor has already built the track, but it is still off, so clearing the template now
  // still takes effect when it wakes.
  variables->level.island = nullptr;
  test_support::ExpectErrorLog("has no island");
  RideUntilSteerable();
  for (int frame = 0; frame < 600 && !driver->HasArrived(); ++frame) runtime.RunFrames(1, finish_test::STEP);
  ASSERT_TRUE(driver->HasArrived());
  ASSERT_NE(driver->Celebrant(), nullptr);
  const engine::Transform& placed = driver->Celebrant()->GetTransform();
  // The vehicle stops at the spline's end at z 20, and six units further on is z 26. The facing
  // check expects the character to look along +z, the direction of travel.
  EXPECT_NEAR(glm::distance(placed.Position(), engine::Vec3(0.0f, 0.0f, 26.0f)), 0.0f, NEAR);
  EXPECT_NEAR(glm::dot(placed.Forward(), engine::kForward), 1.0f, 1e-4f);
}

TEST_F(FinishRide, TheSteeringHintShowsFromTheMoveOffUntilThePlayerSteers) {
  RideUntilSteerable();
  EXPECT_EQ(hint, std::vector<std::string>{"shown"});
  engine::Finger finger;
  finger.lastScreenPosition = {100.0f, 300.0f};
  finger.screenPosition = {120.0f, 300.0f};
  driver->OnFingerUpdate(finger);
  // The hint is checked after a few more frames, so it may go in an update after the finger call.
  RunSeconds(0.1);
  EXPECT_EQ(hint, (std::vector<std::string>{"shown", "hidden"}));
}

TEST_F(FinishRide, TheSteeringHintOfARideNeverSteeredGoesAtTheArrival) {
  RideUntilSteerable();
  for (int frame = 0; frame < 600 && !driver->HasArrived(); ++frame) runtime.RunFrames(1, finish_test::STEP);
  ASSERT_TRUE(driver->HasArrived());
  RunSeconds(0.1);
  EXPECT_EQ(hint, (std::vector<std::string>{"shown", "hidden"}));
}

struct SteerCase {
  const char* name;
  float startX;  // the follower's offset before the finger moves
  float inches;  // finger travel to the right
  float wanted;
};

class FinishSteering : public FinishRide, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(FinishSteering, TheFingerMovesTheWantedOffsetWithinMaxX) {
  const SteerCase& c = GetParam();
  RideUntilSteerable();
  ASSERT_TRUE(driver->InputAllowed());
  // The offset is set on the follower itself, and the wanted position is reckoned from there: 1.8
  // plus 0.5 would be 2.3 and is held at 2, while 2 minus 0.5 gives 1.5.
  driver->Follower()->SetMotionOffset({c.startX, 0.0f});
  const float dpi = engine::Fingers::Of(runtime).Dpi();
  engine::Finger finger;
  finger.lastScreenPosition = {100.0f, 300.0f};
  // The travel is converted from inches to pixels with the runtime's own dpi, so the expected
  // offset does not depend on the screen.
  finger.screenPosition = {100.0f + c.inches * dpi, 300.0f};
  driver->OnFingerUpdate(finger);
  // No frame runs after the finger call, so this reads the target the handler stores, not the
  // offset the follower has reached.
  EXPECT_NEAR(driver->WantedX(), c.wanted, 1e-4f);
  EXPECT_TRUE(driver->InputReceived());
}

// PlayerVars.maxX is 2 and one inch of finger moves one unit here.
INSTANTIATE_TEST_SUITE_P(Cases, FinishSteering,
                         ::testing::Values(SteerCase{"Right", 0.0f, 0.5f, 0.5f}, SteerCase{"Left", 0.0f, -1.5f, -1.5f},
                                           SteerCase{"FarRight", 0.0f, 5.0f, 2.0f},
                                           SteerCase{"FarLeft", 0.0f, -5.0f, -2.0f},
                                           SteerCase{"PastTheEdge", 1.8f, 0.5f, 2.0f},
                                           SteerCase{"BackFromTheEdge", 2.0f, -0.5f, 1.5f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(FinishRide, BeforeTheVehicleMovesOffTheFingerSteersNothing) {
  Wake();
  RunSeconds(0.1);
  // Activated but still boarding, the driver must ignore a swipe of 500 pixels, which would
  // otherwise move the target and mark input as received.
  driver->Activate(0);
  engine::Finger finger;
  finger.screenPosition = {500.0f, 0.0f};
  driver->OnFingerUpdate(finger);
  EXPECT_EQ(driver->WantedX(), 0.0f);
  EXPECT_FALSE(driver->InputReceived());
}

struct BillCase {
  const char* name;
  int layer;
  bool taken;
};

class FinishBills : public FinishRide, public ::testing::WithParamInterface<BillCase> {};

TEST_P(FinishBills, ABillOnTheMoneyLayerAddsItsValueWithALightHaptic) {
  const BillCase& c = GetParam();
  Wake();
  RunSeconds(0.1);
  earnings->Set(10.0f);
  engine::SceneObject& bill = runtime.CreateObject("Bill");
  bill.SetLayer(c.layer);
  bill.AddComponent<MoneyPickup>().value = 5;
  // The reference turns false once its object is destroyed, so the test can ask about the bill
  // after it may be gone.
  const engine::Ref<engine::SceneObject> billLeft(bill);
  engine::BoxCollider& collider = bill.AddComponent<engine::BoxCollider>();
  // The count is compared with this starting point, so haptics played during waking do not matter.
  const std::size_t hapticsBefore = haptics.Played().size();

  // Calling the handler directly leaves the physics out, so the bill's layer alone separates the
  // two cases.
  driver->OnTriggerEnter(collider);

  EXPECT_EQ(earnings->Value(), c.taken ? 15.0f : 10.0f);
  EXPECT_EQ(static_cast<bool>(billLeft), !c.taken);  // a taken bill is destroyed
  const std::vector<HapticType>& played = haptics.Played();
  ASSERT_EQ(played.size(), hapticsBefore + (c.taken ? 2 : 0));  // the bill's own, then the ride's
  if (c.taken) {
    EXPECT_EQ(played.back(), HapticType::LIGHT);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FinishBills,
                         ::testing::Values(BillCase{"MoneyLayer", Layers::MoneyTrigger, true},
                                           BillCase{"OtherLayer", Layers::ObstacleTrigger, false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(FinishRide, ALaidBillIsTakenByTheVehicleOnlyOnceTheSweepHasShownIt) {
  Wake();
  RunSeconds(3.0);
  const std::vector<engine::Ref<Collectible>> laid = levelWin->HiddenBills();
  ASSERT_EQ(laid.size(), 24u);  // pairs at 3..14
  // The vehicle stands still over the pair at 5 (and touches the pairs beside it).
  engine::SceneObject& vehicleObject = driver->Owner();
  vehicleObject.SetLayer(Layers::PlayerWin);
  vehicleObject.AddComponent<engine::Rigidbody>().SetKinematic(true);
  // The box reaches from -3 to 3 across and 1.5 up, which covers the pair at 5: the wave there is
  // about 0.77, so the bills lie at x 0.17 and 1.37, at height 1.
  vehicleObject.AddComponent<engine::BoxCollider>().SetSize({6.0f, 3.0f, 1.0f});
  // A quarter of the 20-unit spline puts the vehicle at z 5. The driver is never activated here,
  // so it stays there and the sweep alone changes what can be taken.
  driver->Follower()->SetPercent(5.0 / 20.0);
  earnings->Set(0.0f);

  RunSeconds(0.5);
  EXPECT_EQ(earnings->Value(), 0.0f) << "hidden bills are not taken";
  for (const engine::Ref<Collectible>& bill : laid) EXPECT_TRUE(bill);

  levelWin->ShowCollectibles();
  RunSeconds(1.2);
  const auto left = static_cast<std::size_t>(std::count_if(
      laid.begin(), laid.end(), [](const engine::Ref<Collectible>& bill) { return static_cast<bool>(bill); }));
  // A lower bound, because neighbouring pairs may be taken too. The next check ties the exact sum
  // to the number of bills that are gone.
  EXPECT_GE(earnings->Value(), 2.0f) << "the pair under the vehicle is taken once shown";
  EXPECT_EQ(static_cast<float>(laid.size() - left), earnings->Value()) << "one unit per bill taken";
  // Pairs start at 3 with two bills each, so the left bill at 5 has index 2 * (5 - 3) = 4.
  EXPECT_FALSE(laid[4]) << "the bill at 5 on the left";
  EXPECT_TRUE(laid.back()) << "bills away from the vehicle stay";
}

// Uses the plain track fixture because FinishRide would already have added a rocket. The 2 s after
// Activate exceed the 1.4 s a normal boarding and start take, so a driver that could move off
// without a vehicle would be following by then.
TEST_F(FinishTrack, ADriverWithoutAVehicleWarnsAndStaysPut) {
  Build(20.0f);
  engine::SceneObject& object = runtime.CreateChild(track, "Vehicle");
  object.AddComponent<engine::SplineFollower>().SetSpline(levelWin->Spline());
  PlayerLevelWin& lonely = object.AddComponent<PlayerLevelWin>();
  Wake();
  RunSeconds(0.1);
  lonely.Activate(1);
  RunSeconds(2.0);
  EXPECT_TRUE(lonely.IsActivated());
  EXPECT_FALSE(lonely.Follower()->IsFollowing());
  EXPECT_FALSE(lonely.HasArrived());
}

}  // namespace
