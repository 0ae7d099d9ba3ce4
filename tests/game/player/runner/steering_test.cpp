/*
 * Checks how finger travel becomes the runner's sideways offset. A drag goes through the player to
 * the steering, which turns pixels into inches and limits the result; the follower takes that
 * wanted offset on the next frame. Values set with SetWantedX skip the drag limit, which is how
 * the tests reach offsets beyond it.
 */
#include <gtest/gtest.h>

#include "engine/input/fingers.h"
#include "tests/game/player/player_fixture.h"

namespace player_test {
namespace {

class Steering : public PlayerFixture {
 protected:
  /// A finger update that moved the finger `pixels` to the right.
  void Drag(float pixels) {
    engine::Finger finger;
    finger.lastScreenPosition = {500.0f, 500.0f};
    finger.screenPosition = {500.0f + pixels, 500.0f};
    player->OnFingerUpdate(finger);
  }
};

struct SteeringCase {
  const char* name;
  bool onIsland;
  float reportedDpi;
  float pixels;
  float expectedX;  // touchToMove is 1: one inch of finger travel is one unit
};

TEST_F(Steering, FingerTravelInInchesMovesTheWantedOffsetWithinTheLimit) {
  // Travel is pixels divided by density: -50 pixels at 100 dpi give -0.5, while 900 pixels give 9
  // and are cut to 2.2, or to 1.2 on the island.
  const SteeringCase cases[] = {
      {"small move right", false, 100.0f, 100.0f, 1.0f},
      {"small move left", false, 100.0f, -50.0f, -0.5f},
      {"far right stops at maxX", false, 100.0f, 900.0f, 2.2f},
      {"far left stops at -maxX", false, 100.0f, -900.0f, -2.2f},
      {"island limit right", true, 100.0f, 900.0f, 1.2f},
      {"island limit left", true, 100.0f, -900.0f, -1.2f},
      {"within the island limit", true, 100.0f, 100.0f, 1.0f},
      {"no dpi reported: the fallback density", false, 0.0f, engine::Fingers::FALLBACK_DPI, 1.0f},
  };
  StartRunning();
  for (const SteeringCase& c : cases) {
    SCOPED_TRACE(c.name);
    onIsland->Set(c.onIsland);
    engine::Fingers::Of(runtime).SetDpi(c.reportedDpi);
    // No frame runs between cases, so the follower is put back to the centre by hand; each drag is
    // expected to count from there, not from the last case's result.
    Follower().SetMotionOffset({0.0f, 0.0f});
    Drag(c.pixels);
    EXPECT_NEAR(steering->WantedX(), c.expectedX, 1e-4f);
  }
}

TEST_F(Steering, NothingMovesWhileInputIsNotAllowedOrTimeStands) {
  StartRunning();
  engine::Fingers::Of(runtime).SetDpi(100.0f);
  steering->SetInputAllowed(false);
  Drag(100.0f);
  EXPECT_FLOAT_EQ(steering->WantedX(), 0.0f);

  steering->SetInputAllowed(true);
  // Input is allowed again by now, so only the stopped clock can hold this drag back.
  runtime.GetClock().SetTimeScale(0.0f);
  Drag(100.0f);
  EXPECT_FLOAT_EQ(steering->WantedX(), 0.0f);
}

TEST_F(Steering, TheFollowerTakesTheWantedOffsetEveryFrame) {
  StartRunning();
  engine::Fingers::Of(runtime).SetDpi(100.0f);
  Drag(150.0f);
  runtime.RunFrames(1, FRAME);
  EXPECT_FLOAT_EQ(Follower().MotionOffset().x, 1.5f);
  EXPECT_GT(turnHat->GetTransform().LocalEulerAngles().y, 0.0f) << "the runner turns into the move";
}

TEST_F(Steering, OffTheIslandAWiderOffsetEasesBackByHalfTheExcessPerFrame) {
  StartRunning();
  steering->SetWantedX(3.2f);
  runtime.RunFrames(1, FRAME);
  // The limit is 2.2, so 3.2 is 1.0 too wide and loses 0.5; the next frame finds 0.5 too much and
  // takes 0.25, giving 2.45.
  EXPECT_NEAR(steering->WantedX(), 2.7f, 1e-4f);
  runtime.RunFrames(1, FRAME);
  EXPECT_NEAR(steering->WantedX(), 2.45f, 1e-4f);

  onIsland->Set(true);
  steering->SetWantedX(-3.2f);
  runtime.RunFrames(1, FRAME);
  EXPECT_FLOAT_EQ(steering->WantedX(), -3.2f) << "no soft clamp on the island";
}

}  // namespace
}  // namespace player_test
