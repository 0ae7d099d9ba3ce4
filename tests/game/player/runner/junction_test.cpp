/*
 * Runs the fixture's runner over the node between the two segments, once on foot and once in
 * mid-hop. Both tests step one frame at a time and note the position after each, so the last value
 * noted is the one from the switch or the landing.
 */
#include <gtest/gtest.h>

#include "game/track/obstacles/jump_pad.h"
#include "tests/game/player/player_fixture.h"

namespace player_test {
namespace {

using Junctions = PlayerFixture;

TEST_F(Junctions, TheRunnerSwitchesToTheNextSegmentAndKeepsItsDistance) {
  StartRunning();
  float lastZ = runner->GetTransform().Position().z;
  // At a speed of 10 the runner covers segment A well within 240 frames (4 seconds). The limit
  // ends the loop if the switch does not come, and the assertion below then fails.
  for (int frame = 0; frame < 240 && Follower().Spline() == segmentA; ++frame) {
    runtime.RunFrames(1, FRAME);
    lastZ = runner->GetTransform().Position().z;
  }
  ASSERT_EQ(Follower().Spline(), segmentB);
  const float travelled = segmentB->CalculateLength(0.0, Follower().Percent());
  EXPECT_NEAR(lastZ, SEGMENT_A_LENGTH + travelled, 1e-3f) << "continues from the new spline's start";
  runtime.RunFrames(1, FRAME);
  EXPECT_GT(runner->GetTransform().Position().z, lastZ);
}

TEST_F(Junctions, AJunctionInsideAJumpDoesNotStretchIt) {
  StartRunning();
  runtime.RunFrames(60, FRAME);
  // Take off 3 units before the junction for a 6-unit hop.
  Follower().SetPercent(segmentA->Travel(0.0, SEGMENT_A_LENGTH - 3.0f).percent);
  JumpPad& pad = runtime.CreateObject("Pad").AddComponent<JumpPad>();
  pad.jumpDistance = 6.0f;
  player->JumpPadJump(pad);
  ASSERT_TRUE(jumps->InJump());
  float landedAt = 0.0f;
  for (int frame = 0; frame < 240 && jumps->InJump(); ++frame) {
    runtime.RunFrames(1, FRAME);
    landedAt = runner->GetTransform().Position().z;
  }
  EXPECT_FALSE(jumps->InJump());
  EXPECT_EQ(Follower().Spline(), segmentB);
  // Take-off is at z = 17, so the landing is due at 17 + 6 = 23. A frame at speed 10 covers about
  // 0.17, well inside the tolerance.
  EXPECT_NEAR(landedAt, SEGMENT_A_LENGTH + 3.0f, 0.5f);
}

}  // namespace
}  // namespace player_test
