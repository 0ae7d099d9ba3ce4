/*
 * Checks the jump pad's hop and the island jump: their height and length, the speed after landing,
 * and how death or a revive cuts them short. A jump runs over many frames, so the tests start one
 * and step the runtime until InJump turns false, reading the height from the local y of the hat
 * and the capsule. An island jump has a landing phase after the jump itself, which can outlast
 * InJump.
 */
#include <gtest/gtest.h>

#include "game/track/obstacles/island_jump.h"
#include "game/track/obstacles/jump_pad.h"
#include "tests/game/player/player_fixture.h"

namespace player_test {
namespace {

class Jumps : public PlayerFixture {
 protected:
  Jumps() {
    // With a multiplier other than 1 the raw speed and the full speed differ, so a test can tell
    // which of the two a landing sets.
    remote->Override<"F_BASE_SPEED_MULTIPLIER">(1.5f);
    StartRunning();
    runtime.RunFrames(30, FRAME);
  }

  JumpPad& Pad(float distance) {
    JumpPad& pad = runtime.CreateObject("Pad").AddComponent<JumpPad>();
    pad.jumpDistance = distance;
    return pad;
  }

  IslandJump& Ramp(float distance) {
    engine::SceneObject& ramp = runtime.CreateObject("Ramp");
    engine::SceneObject& end = runtime.CreateChild(ramp, "End");
    // The marker is local to the ramp, so distance is the length of the jump along z.
    end.GetTransform().SetLocalPosition({0.0f, 0.0f, distance});
    IslandJump& jump = ramp.AddComponent<IslandJump>();
    jump.jumpEndMarker = &end;
    return jump;
  }

  float HatHeight() const { return turnHat->GetTransform().LocalPosition().y; }
  float CapsuleHeight() const { return capsuleObject->GetTransform().LocalPosition().y; }

  /// Runs until the jump ends; the highest hat height seen.
  float RunJump() {
    float top = 0.0f;
    // The limit of 600 frames keeps a jump that never ends from hanging the test; the caller's
    // checks then fail instead.
    for (int frame = 0; frame < 600 && jumps->InJump(); ++frame) {
      runtime.RunFrames(1, FRAME);
      top = std::max(top, HatHeight());
      EXPECT_FLOAT_EQ(CapsuleHeight(), HatHeight()) << "the capsule jumps with the hat";
    }
    return top;
  }
};

TEST_F(Jumps, AJumpPadHopsOverItsDistanceAndLandsAtTheRawSpeed) {
  const float start = player->CurrentSplineSample().position.z;
  engine::SceneObject& trigger = MakeTrigger(Layers::JumpPadTrigger, {0.0f, 0.0f, 40.0f});
  trigger.GetTransform().SetParent(&Pad(5.0f).Owner().GetTransform());
  player->OnTriggerEnter(*trigger.GetComponent<engine::BoxCollider>());
  ASSERT_TRUE(jumps->InJump());
  const float top = RunJump();
  EXPECT_NEAR(top, 2.0f, 0.1f) << "twice the curve's height";
  EXPECT_FALSE(jumps->InJump());
  // Progress is seen once per frame, so the landing may lie a little past the exact 5 units.
  EXPECT_NEAR(player->CurrentSplineSample().position.z - start, 5.0f, 0.5f);
  EXPECT_FLOAT_EQ(HatHeight(), 0.0f);
  EXPECT_FLOAT_EQ(player->WantedSpeed(), variables->player.speed);
}

TEST_F(Jumps, AnIslandJumpLandsAndRestoresTheSpeedItHad) {
  // Read before the jump, because the jump replaces it with islandJumpSpeed.
  const float speedBefore = player->WantedSpeed();
  player->IslandJump(Ramp(6.0f));
  EXPECT_FLOAT_EQ(player->WantedSpeed(), variables->player.islandJumpSpeed);
  const float top = RunJump();
  EXPECT_NEAR(top, variables->player.islandJumpFactor, 0.3f);
  EXPECT_EQ(State(), GameState::Ingame);
  // The landing goes on after InJump is false and gives the old speed back when it ends, so a few
  // more frames are needed.
  runtime.RunFrames(10, FRAME);
  EXPECT_FALSE(jumps->Landing());
  EXPECT_FLOAT_EQ(player->WantedSpeed(), speedBefore);
}

TEST_F(Jumps, AnIslandJumpWithNothingBelowAtTheEndIsAMissedJump) {
  player->IslandJump(Ramp(6.0f));
  // Removed only after take-off, so the jump starts normally and finds no ground when it ends.
  floor->SetActive(false);
  RunJump();
  EXPECT_EQ(State(), GameState::Dead);
}

TEST_F(Jumps, DeathWhileLandingEndsTheLandingToo) {
  // Makes the landing block input, so that a landing wrongly finished after death would show as
  // input allowed again.
  jumps->landStopsMove = true;
  player->IslandJump(Ramp(6.0f));
  RunJump();
  ASSERT_TRUE(jumps->Landing());
  ASSERT_FALSE(steering->InputAllowed()) << "the landing stops the runner";
  player->OnKill("Test");
  EXPECT_FALSE(jumps->Landing());
  runtime.RunFrames(30, FRAME);
  EXPECT_FALSE(steering->InputAllowed()) << "a dead runner does not resume";
  EXPECT_FLOAT_EQ(player->WantedSpeed(), 0.0f);
}

TEST_F(Jumps, DeathAndReviveEndAJumpAtOnce) {
  for (const char* ending : {"death", "revive"}) {
    SCOPED_TRACE(ending);
    // The first pass leaves the runner dead. A revive and a touch bring it back to Ingame before
    // the next jump.
    if (State() != GameState::Ingame) {
      player->Revive();
      player->OnFingerDown(engine::Finger{});
    }
    // Long enough that the runner is still in the air after 20 frames.
    player->JumpPadJump(Pad(30.0f));
    runtime.RunFrames(20, FRAME);
    ASSERT_GT(HatHeight(), 0.0f);
    if (std::string(ending) == "death") {
      player->OnKill("Test");
    } else {
      player->Revive();
    }
    EXPECT_FALSE(jumps->InJump());
    EXPECT_FLOAT_EQ(HatHeight(), 0.0f);
    EXPECT_FLOAT_EQ(CapsuleHeight(), 0.0f);
    // A jump routine that survived would lift the hat again during these frames.
    runtime.RunFrames(30, FRAME);
    EXPECT_FALSE(jumps->InJump()) << "the jump routine is gone";
    EXPECT_FLOAT_EQ(HatHeight(), 0.0f);
  }
}

}  // namespace
}  // namespace player_test
