/*
 * Loads the shipped tuning and runs a copy of its runner on a track made in code, so wrong or
 * missing content fails here. One test checks the installed parts, the run, the money stack and
 * the contact shadows; the other checks how far a swipe steers. Both let a few frames pass before
 * the first touch, then drive the runner through the calls that touch input makes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/input/fingers.h"
#include "engine/render/contact_shadow.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "game/app/tuning/variables.h"
#include "game/game_types.h"
#include "game/player/character/character.h"
#include "game/player/pile/money_pile.h"
#include "game/player/player.h"
#include "tests/game/shipped_content_fixture.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

class PlayerContent : public game_test::ShippedContentFixture<> {
 protected:
  // A failed load can leave this null, and the helper below dereferences it, so each test asserts
  // it before asking for a runner.
  PlayerContent() { variables = resources.Load<Variables>("Tuning/Variables"); }

  /// A copy of the shipped runner, set on a straight track 100 long.
  Player* RunnerOnAStraightTrack() {
    engine::SplineComputer& track = runtime.CreateObject("Track").AddComponent<engine::SplineComputer>();
    track.SetType(engine::SplineType::Linear);
    track.SetPoints({{.position = {0.0f, 0.0f, 0.0f}}, {.position = {0.0f, 0.0f, 100.0f}}});
    // The result is null when the template carries no Player; Init is then skipped and the
    // caller's assertion reports it.
    Player* player = runtime.Instantiate(*variables->player.playerTemplate).GetComponent<Player>();
    if (player) player->Init(&track);
    return player;
  }

  std::shared_ptr<Variables> variables;
};

TEST_F(PlayerContent, TheShippedRunnerLoadsInstallsItsPartsAndRuns) {
  for (const char* path : {"Player/FxRevive", "Player/FxTrustfund", "Player/FxMoneyLoseGoalStep"}) {
    EXPECT_NE(resources.LoadTemplate(path), nullptr) << path;
  }
  ASSERT_NE(variables, nullptr);
  ASSERT_TRUE(variables->player.playerTemplate);
  EXPECT_NE(variables->player.isPlayerOnIsland, nullptr);

  Player* player = RunnerOnAStraightTrack();
  ASSERT_NE(player, nullptr);

  ASSERT_NE(player->Character(), nullptr) << "the skin's model is installed";
  ASSERT_NE(player->moneyPile.Get(), nullptr);
  EXPECT_FALSE(player->moneyPile->Owner().IsTemplate()) << "the pile is made under the runner";
  EXPECT_TRUE(player->moneyPile->Owner().IsChildOf(player->Owner()));
  // The touch comes after these frames because the runner takes no touch until its first-frame
  // routine is over.
  runtime.RunFrames(5, FRAME);
  player->OnFingerDown(engine::Finger{});
  player->PickedUpMoney(12, UpdateMethod::Normal);
  runtime.RunFrames(60, FRAME);
  // The track is 100 long, so 0.05 means that the runner has covered more than 5 units in the
  // second since the pickup.
  EXPECT_GT(player->Follower()->Percent(), 0.05);
  EXPECT_GT(player->StackHeight(), 0);

  // The runner and its pile stand on the track: each casts a contact shadow on the floor below it.
  std::vector<engine::ContactShadow*> shadows;
  player->Owner().GetComponentsInChildren(shadows);
  ASSERT_EQ(shadows.size(), 2u);
  for (const engine::ContactShadow* shadow : shadows) {
    SCOPED_TRACE(shadow->Owner().Name());
    EXPECT_EQ(shadow->ground, engine::ContactShadowGround::SplineFloor);
    // Place gives an empty result when there is no shadow to draw, so it is asserted before its
    // fields are read.
    const auto placed = shadow->Place();
    ASSERT_TRUE(placed);
    EXPECT_NEAR(placed->centre.y, shadow->lift, 1e-3f);  // the track's floor is at height 0
    EXPECT_NEAR(placed->centre.z, shadow->GetTransform().Position().z, 1e-3f);
    EXPECT_GT(placed->alpha, 0.0f);
  }
  // The runner's own rises with the hat as it jumps: half way up its fade height, half as dark.
  ASSERT_TRUE(player->turnHat);
  const engine::ContactShadow* own = player->turnHat->GetComponentInChildren<engine::ContactShadow>();
  ASSERT_NE(own, nullptr);
  // Read before the hat is raised: Place works from the current position, and the later value is
  // compared with this one. A standing alpha of 0.6, for example, would have to drop to 0.3.
  const float standing = own->Place()->alpha;
  player->turnHat->GetTransform().SetLocalPosition({0.0f, own->fadeHeight * 0.5f, 0.0f});
  ASSERT_TRUE(own->Place());
  EXPECT_NEAR(own->Place()->alpha, standing * 0.5f, 1e-3f);
}

TEST_F(PlayerContent, AThumbSwipeOfAnInchAndAHalfTakesTheShippedRunnerToTheEdgeOfItsRange) {
  ASSERT_NE(variables, nullptr);
  Player* player = RunnerOnAStraightTrack();
  ASSERT_NE(player, nullptr);
  runtime.RunFrames(5, FRAME);
  player->OnFingerDown(engine::Finger{});
  runtime.RunFrames(2, FRAME);

  // Half of a phone's width in a few frames, as a thumb moves.
  const float dpi = engine::Fingers::Of(runtime).Dpi();
  engine::Finger finger;
  finger.screenPosition = {500.0f, 800.0f};
  for (int frame = 0; frame < 6; ++frame) {
    // The last position is moved up before the new one is set, so each update carries a step of a
    // quarter inch. Six steps make 1.5 inches: at 400 dots per inch, 6 x 100 = 600 pixels.
    finger.lastScreenPosition = finger.screenPosition;
    finger.screenPosition.x += 0.25f * dpi;
    player->OnFingerUpdate(finger);
    runtime.RunFrames(1, FRAME);
  }
  // A near match checks both sides: the swipe is enough to reach maxX, and the offset does not go
  // beyond it.
  EXPECT_NEAR(player->Follower()->MotionOffset().x, variables->player.maxX, 1e-3f);
}

}  // namespace
