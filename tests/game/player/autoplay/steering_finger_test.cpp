/*
 * Turns a wanted sideways offset into touches of one dragging finger, frame by frame. The finger
 * keeps its place between calls, so the order of the calls matters: the first puts it down, later
 * ones drag it, and near the edge it lifts to start again in the middle.
 */
#include "game/player/autoplay/steering_finger.h"

#include <gtest/gtest.h>

namespace {

SteeringFinger::Inputs Inputs(float offset, float target) {
  SteeringFinger::Inputs inputs;
  inputs.offset = offset;
  inputs.target = target;
  // 100 pixels per inch over 2 units per inch gives the 50 pixels per unit.
  inputs.unitsPerInch = 2.0f;
  inputs.dpi = 100.0f;  // 50 pixels per unit
  inputs.screen = {1000, 2000};
  return inputs;
}

TEST(SteeringFingerTest, TheFingerGoesDownInTheMiddleThenMovesAsFarAsTheOffsetNeeds) {
  SteeringFinger finger;
  const auto first = finger.Steer(Inputs(0.0f, 0.2f));
  ASSERT_TRUE(first.down);
  EXPECT_EQ(first.screen, engine::Vec2(500.0f, 600.0f));
  // The first three moves run 500 + 10 = 510, then 100 pixels cut to 15 gives 525, then -25 cut to
  // -15 gives 510. At half speed 5 pixels become 10, giving 520, where the last two cases hold it.
  const struct {
    const char* name;
    float offset, target, timeScale, expectedX;
  } cases[] = {
      {"0.2 units right is 10 pixels", 0.0f, 0.2f, 1.0f, 510.0f},
      {"a long way is cut to the step per frame", 0.0f, 2.0f, 1.0f, 525.0f},
      {"left", 1.0f, 0.5f, 1.0f, 510.0f},
      {"at half speed twice the travel", 0.0f, 0.1f, 0.5f, 520.0f},
      {"a stopped game: the finger holds still", 0.0f, 1.0f, 0.0f, 520.0f},
      {"the downgrade hold: still", 0.0f, 1.0f, 0.001f, 520.0f},
  };
  // Each case moves the finger on from where the one before left it.
  for (const auto& c : cases) {
    SteeringFinger::Inputs inputs = Inputs(c.offset, c.target);
    inputs.timeScale = c.timeScale;
    const auto touch = finger.Steer(inputs);
    EXPECT_TRUE(touch.down) << c.name;
    EXPECT_FLOAT_EQ(touch.screen.x, c.expectedX) << c.name;
  }
}

TEST(SteeringFingerTest, AtTheEdgeOfTheScreenTheFingerRegrabsInTheMiddle) {
  SteeringFinger finger;
  finger.Steer(Inputs(0.0f, 0.0f));
  engine::app::BotTouch touch;
  int frames = 0;
  do {
    // The offset is fed in as 0 each time, so the finger keeps wanting a full step. After 26 steps
    // it is at 890; the 27th would reach 905, past the limit of 900, so it lifts instead.
    touch = finger.Steer(Inputs(0.0f, 5.0f));
    ++frames;
  } while (touch.down && frames < 100);
  ASSERT_FALSE(touch.down) << "lifted before leaving the screen";
  EXPECT_EQ(frames, 27) << "400 pixels of room at 15 pixels a frame";
  const auto again = finger.Steer(Inputs(0.0f, 5.0f));
  EXPECT_TRUE(again.down);
  EXPECT_EQ(again.screen.x, 500.0f);
}

}  // namespace
