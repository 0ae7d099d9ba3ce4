// The prize wheel: the needle's ticks, the label nearest the needle, and the
// whole timeline from the idle turning through the spin and the pulse to the
// factor.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "game/screens/end_flow/multipliers/game_done_multiply_wheel.h"
#include "game/screens/end_flow/multipliers/prize_number.h"
#include "tests/game/screens/multipliers/multiplier_fixture.h"

namespace multipliers_test {
namespace {

class Wheel : public MultiplierScene {
 protected:
  Wheel() : wheel(MakeWheel(Object("Screen"))) {}

  float Angle() const { return wheel.wheel->GetTransform().LocalEulerAngles().z; }
  void SetAngle(float degrees) { wheel.wheel->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees}); }
  bool Ticked() const { return wheel.needle->GetBool("tick"); }

  GameDoneMultiplyWheel& wheel;
};

TEST_F(Wheel, TheNeedleTicksWhenTheTurnCrossesASectorEdgeIncludingZero) {
  struct Case {
    float from;
    float turn;
    bool ticks;
  };
  const Case cases[] = {
      {30.0f, 5.0f, false},   // 25: the same sector
      {25.0f, 5.0f, true},    // 20: across 22.5
      {22.6f, 0.2f, true},    // just across 22.5
      {68.0f, 1.0f, true},    // across 67.5
      {66.0f, 1.0f, false},   // 65
      {10.0f, 5.0f, false},   // 5
      {5.0f, 10.0f, true},    // 355: through 0 into the sector from 337.5
      {350.0f, 5.0f, false},  // 345
      {340.0f, 5.0f, true},   // 335: across 337.5
      {200.0f, 90.0f, true},  // two sectors in one step: one tick
  };
  for (const Case& c : cases) {
    SetAngle(c.from);
    wheel.needle->ResetTrigger("tick");
    wheel.Turn(c.turn);
    EXPECT_NEAR(Angle(), std::fmod(c.from - c.turn + 360.0f, 360.0f), 1e-3f) << c.from;
    EXPECT_EQ(Ticked(), c.ticks) << c.from << " by " << c.turn;
  }
}

TEST_F(Wheel, TheLabelNearestTheNeedleIsThePrize) {
  struct Case {
    float angle;
    std::string label;
  };
  // Turned by `angle`, the wheel brings the label at `angle` clockwise from the top under the needle.
  const Case cases[] = {{0.0f, "Label x2"},  {90.0f, "Label x5"},  {180.0f, "Label x10"}, {10.0f, "Label x2"},
                        {35.0f, "Label x3"}, {270.0f, "Label x4"}, {300.0f, "Label x2"},  {350.0f, "Label x2"}};
  for (const Case& c : cases) {
    SetAngle(c.angle);
    ASSERT_NE(wheel.NearestLabel(), nullptr);
    EXPECT_EQ(wheel.NearestLabel()->Name(), c.label) << c.angle;
  }
}

TEST_F(Wheel, ANeedleExactlyBetweenTwoLabelsTakesTheEarlierChild) {
  SetAngle(0.0f);
  const std::vector<std::unique_ptr<engine::SceneObject>>& labels = wheel.wheel->Children().front()->Children();
  const float needleY = WHEEL_RADIUS + 20.0f;
  labels[0]->GetTransform().SetLocalPosition({-30.0f, needleY - 10.0f, 0.0f});
  labels[1]->GetTransform().SetLocalPosition({30.0f, needleY - 10.0f, 0.0f});
  EXPECT_EQ(wheel.NearestLabel(), labels[0].get());
  labels[0]->GetTransform().SetLocalPosition({30.0f, needleY - 10.0f, 0.0f});
  labels[1]->GetTransform().SetLocalPosition({-30.0f, needleY - 10.0f, 0.0f});
  EXPECT_EQ(wheel.NearestLabel(), labels[0].get());
  labels[1]->GetTransform().SetLocalPosition({-29.0f, needleY - 10.0f, 0.0f});
  EXPECT_EQ(wheel.NearestLabel(), labels[1].get());
}

TEST_F(Wheel, ALabelWithoutANumberPaysFactorOne) {
  for (const char* text : {"x4", "BIG", "", "x0"}) {
    wheel.SetReward(text);
    EXPECT_TRUE(wheel.HasValue());
    EXPECT_EQ(wheel.Value(), FactorIn(text)) << text;
    EXPECT_GE(wheel.Value(), 1) << text;
  }
}

TEST_F(Wheel, IdleTurningThenAWatchedSpinStopsOnALabelThatPulsesAndPaysItsNumber) {
  wheel.Init();
  EXPECT_TRUE(wheel.IdleSpinning());
  EXPECT_TRUE(wheel.spinBtn->interactable);
  EXPECT_FALSE(wheel.HasValue());
  const float start = Angle();
  RunSeconds(1.0f);
  // About 74 degrees back in a second, whatever the start.
  EXPECT_NEAR(std::fmod(start - Angle() + 720.0f, 360.0f), GameDoneMultiplyWheel::IDLE_SPEED, 3.0f);

  wheel.spinBtn->Click();
  EXPECT_FALSE(wheel.IdleSpinning());
  EXPECT_FALSE(wheel.spinBtn->interactable);
  EXPECT_EQ(ads.shown, std::vector<std::string>{"Multiply_Wheel"});
  const float stopped = Angle();
  RunSeconds(0.5f);
  EXPECT_EQ(Angle(), stopped);  // the video plays: nothing turns
  ads.Answer(true);

  // The spin lasts at most (2.4 + 0.6) x 1.1 s; the label it stops on then grows.
  engine::SceneObject* prize = nullptr;
  float spun = 0.0f;
  int ticks = 0;
  for (float t = 0.0f; t < 3.4f && !prize; t += FRAME) {
    const float before = Angle();
    wheel.needle->ResetTrigger("tick");
    runtime->Frame(FRAME);
    if (Ticked()) ++ticks;
    spun += std::fmod(before - Angle() + 360.0f, 360.0f);
    engine::SceneObject* nearest = wheel.NearestLabel();
    if (nearest->GetTransform().LocalScale().x > 1.0f) prize = nearest;
  }
  ASSERT_NE(prize, nullptr);
  // The speed falls from s to 0 with OutQuad over the duration T: s x T / 3 degrees, at least
  // 1700 x 2.16 / 3 = 1224, a sector (a tick) every 45.
  EXPECT_GT(spun, 1224.0f);
  EXPECT_GE(ticks, 27);
  EXPECT_FALSE(wheel.HasValue());
  const float stop = Angle();

  RunSeconds(0.6f);
  EXPECT_GT(prize->GetTransform().LocalScale().x, 1.0f);
  EXPECT_LE(prize->GetTransform().LocalScale().x, GameDoneMultiplyWheel::PULSE_SCALE + 1e-4f);
  EXPECT_FALSE(wheel.HasValue());
  RunSeconds(0.7f);
  EXPECT_EQ(Angle(), stop);
  EXPECT_NEAR(prize->GetTransform().LocalScale().x, 1.0f, 1e-4f);  // six half-pulses: back to its size
  EXPECT_TRUE(wheel.HasValue());
  EXPECT_EQ(wheel.Value(), FirstNumberIn(prize->GetComponent<engine::Text>()->text));
}

}  // namespace
}  // namespace multipliers_test
