/*
 * Checks where the runner stands after Init, what starts a run and which queries other code can
 * make of it. The fixture supplies a runner already placed on segmentA; the tests drive it by
 * direct calls or through the shared finger input, run frames, then read state, position and
 * money. The first accepted touch takes the run from GameState::Start to GameState::Ingame, so
 * start position and start money are checked before it.
 */
#include <gtest/gtest.h>

#include "engine/input/fingers.h"
#include "tests/game/player/player_fixture.h"
#include "tests/support/log_capture.h"

namespace player_test {
namespace {

using RunnerSetup = PlayerFixture;

TEST_F(RunnerSetup, InitPlacesTheRunnerAtTheStartOffsetStandingStill) {
  EXPECT_EQ(Follower().Spline(), segmentA);
  // The follower reports its place as a share of the spline, so the length from 0.0 up to that
  // share is measured to compare it with the offset.
  EXPECT_NEAR(segmentA->CalculateLength(0.0, Follower().Percent()), variables->player.startOffset, 1e-4f);
  EXPECT_NEAR(runner->GetTransform().Position().z, variables->player.startOffset, 1e-4f);
  runtime.RunFrames(10, FRAME);
  EXPECT_NEAR(runner->GetTransform().Position().z, variables->player.startOffset, 1e-4f);
  EXPECT_FALSE(player->capsule->Enabled());
  EXPECT_EQ(State(), GameState::Start);
}

TEST_F(RunnerSetup, InitWithoutASplineIsLoggedAndLeavesTheRunnerWhereItIs) {
  test_support::ExpectErrorLog("no spline");
  player->Init(nullptr);
  EXPECT_EQ(Follower().Spline(), segmentA);
}

// The steering, the money, the contacts, the jumps and the outfit are parts of their own; a runner
// built without them says so and still runs, straight down the track and
// carrying nothing.
TEST_F(RunnerSetup, ARunnerWithoutItsPartsIsLoggedAndRunsStraightWithNoMoney) {
  engine::SceneObject& bare = runtime.CreateObject("BareRunner");
  // Kept inactive until the variables, the game state and the expected logs are in place, so that
  // nothing is reported before the test listens for it.
  bare.SetActive(false);
  bare.AddComponent<engine::SplineFollower>();
  Player& straight = bare.AddComponent<Player>();
  straight.variables = variables;
  straight.gameState = std::make_shared<GameStateValue>();
  test_support::ExpectErrorLog("has no PlayerMoney");
  test_support::ExpectErrorLog("has no PlayerSteering");
  test_support::ExpectErrorLog("has no PlayerContacts");
  test_support::ExpectErrorLog("has no PlayerJumps");
  test_support::ExpectErrorLog("has no PlayerOutfit");
  bare.SetActive(true);
  straight.Init(segmentA);
  EXPECT_EQ(straight.Steering(), nullptr);
  EXPECT_EQ(straight.Money(), nullptr);
  straight.PickedUpMoney(5, UpdateMethod::Normal);
  runtime.RunFrames(3, FRAME);
  straight.OnFingerDown(engine::Finger{});
  engine::Finger drag;
  drag.screenPosition = {900.0f, 500.0f};
  straight.OnFingerUpdate(drag);
  runtime.RunFrames(10, FRAME);
  EXPECT_EQ(straight.State(), GameState::Ingame);
  EXPECT_FLOAT_EQ(straight.Follower()->MotionOffset().x, 0.0f);
  EXPECT_GT(straight.Follower()->Percent(), 0.0);
}

TEST_F(RunnerSetup, TouchIsOffUntilTheFirstFramesHavePassed) {
  engine::Fingers& fingers = engine::Fingers::Of(runtime);
  fingers.Press(1, {500.0f, 500.0f});
  runtime.RunFrames(1, FRAME);
  EXPECT_EQ(State(), GameState::Start) << "a touch in the first frame must not start the run";
  // The early finger is lifted here, so the run below starts from a new press and not from one
  // held since the first frame.
  fingers.Release(1, {500.0f, 500.0f});
  Settle();
  EXPECT_TRUE(steering->InputAllowed());

  fingers.Press(2, {500.0f, 500.0f});
  runtime.RunFrames(1, FRAME);
  EXPECT_EQ(State(), GameState::Ingame);
  EXPECT_TRUE(player->capsule->Enabled());
  EXPECT_TRUE(steering->FingerDown());
  EXPECT_FLOAT_EQ(player->WantedSpeed(), variables->player.Speed());
}

TEST_F(RunnerSetup, TheRunnerMovesAtTheRunSpeedOnceStarted) {
  StartRunning();
  runtime.RunFrames(120, FRAME);
  EXPECT_NEAR(Follower().FollowSpeed(), variables->player.Speed(), 0.05f);
  EXPECT_GT(runner->GetTransform().Position().z, variables->player.startOffset + 15.0f);
}

TEST_F(RunnerSetup, CameraQueriesFollowTheSplineAndTheOffset) {
  StartRunning();
  steering->SetWantedX(1.0f);
  runtime.RunFrames(1, FRAME);
  const engine::SplineSample sample = player->CurrentSplineSample();
  const engine::Vec3 target = player->GetPosition();
  // The target takes half the sideways offset: a wanted x of 1.0 moves it 0.5 along the sample's
  // right vector, while z stays that of the sample.
  EXPECT_NEAR(target.x, sample.position.x + sample.Right().x * 1.0f * 0.5f, 1e-4f);
  EXPECT_NEAR(target.z, sample.position.z, 1e-4f);
  const engine::Vec3 forward = player->GetRotation() * engine::kForward;
  EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
}

TEST_F(RunnerSetup, GoalStackHeightIsTheTopOfThePileAboveTheCapsuleOrZeroWhenHidden) {
  SetMoney(6.0f);
  runtime.RunFrames(1, FRAME);
  // The pile's top may lie below the capsule object's position, which makes this difference
  // negative; the height is then expected to be 0.
  const float expected = pile->GetGlobalTop().y - capsuleObject->GetTransform().Position().y;
  EXPECT_NEAR(player->GetGoalStackHeight(), std::max(0.0f, expected), 1e-4f);
  EXPECT_EQ(player->StackHeight(), pile->Count());
  pile->Owner().SetActive(false);
  EXPECT_FLOAT_EQ(player->GetGoalStackHeight(), 0.0f);
}

TEST_F(RunnerSetup, StartMoneyRestacksThePileSilentlyOnlyBeforeTheRun) {
  Settle();
  int notified = 0;
  // Listening begins after Settle, so notifications raised during setup are not counted against
  // the purchase.
  earnings->AddListener(engine::Listener<float>([&notified](float) { ++notified; }));
  player->OnStartMoneyBought(25);
  EXPECT_FLOAT_EQ(Money(), 25.0f);
  EXPECT_EQ(pile->Count(), pile->GetCount(25.0f));
  EXPECT_EQ(character->OutfitIndex(), 2);
  EXPECT_EQ(notified, 0);

  player->OnFingerDown(engine::Finger{});
  // The touch has started the run, so this second purchase is ignored and the money stays at 25
  // instead of becoming 40.
  player->OnStartMoneyBought(40);
  EXPECT_FLOAT_EQ(Money(), 25.0f);
}

}  // namespace
}  // namespace player_test
