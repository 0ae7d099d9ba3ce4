// The end of level's money counters: every digit of a 64-bit amount shown
// exactly, linear counts on scaled time that end exactly on their value, and
// a hidden counter that stops counting.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/clock.h"
#include "engine/scene/runtime.h"
#include "engine/ui/text.h"
#include "game/screens/end_flow/counters/game_done_income.h"
#include "game/screens/end_flow/counters/game_done_net_worth.h"

namespace {

constexpr float DT = 1.0f / 60.0f;

// Holds one counter of each kind, each writing to a text on a child object. No frame runs until a
// test asks for one, so a test can check what a call shows at once.
struct Counters : testing::Test {
  Counters() {
    engine::SceneObject& incomeObject = runtime.CreateObject("Income");
    income = &incomeObject.AddComponent<GameDoneIncome>();
    income->text = &runtime.CreateChild(incomeObject, "Amount").AddComponent<engine::Text>();
    engine::SceneObject& cashObject = runtime.CreateObject("Cash");
    cash = &cashObject.AddComponent<GameDoneNetWorth>();
    cash->text = &runtime.CreateChild(cashObject, "Amount").AddComponent<engine::Text>();
  }

  void RunSeconds(float seconds) {
    // The half-step margin keeps float rounding in t from adding a frame: 0.5 seconds is 30
    // frames, and the loop ends once t passes about 0.492.
    for (float t = 0.0f; t < seconds - DT / 2; t += DT) runtime.Frame(DT);
  }

  std::int64_t ShownIncome() const { return std::stoll(income->text->text); }

  engine::Runtime runtime;
  GameDoneIncome* income = nullptr;
  GameDoneNetWorth* cash = nullptr;
};

TEST_F(Counters, ShowEveryDigitOfA64BitAmount) {
  struct Case {
    std::int64_t value;
    const char* shown;
  };
  // The values sit just past the limits of narrower types: 2^24 + 1 does not fit a float exactly,
  // 2^31 + 5 overflows a 32-bit int, and 2^53 + 1 does not fit a double exactly.
  for (const Case& c : {Case{0, "0"}, Case{16777217, "16777217"}, Case{2147483653LL, "2147483653"},
                        Case{(1LL << 53) + 1, "9007199254740993"},
                        Case{std::numeric_limits<std::int64_t>::max(), "9223372036854775807"}}) {
    income->SetValue(c.value);
    cash->SetValue(c.value);
    EXPECT_EQ(income->text->text, c.shown);
    EXPECT_EQ(cash->text->text, c.shown);
  }
}

TEST_F(Counters, ACountIsLinearAndEndsExactlyOnItsValue) {
  income->SetValue(0);
  const engine::RoutineHandle count = income->CountUp(1.0f, 400);
  RunSeconds(0.5f);
  // The count gains about 6.7 per frame, so the tolerance of 10 allows one and a half frames.
  EXPECT_NEAR(ShownIncome(), 200, 10);
  EXPECT_TRUE(engine::IsRoutineRunning(*income, count));
  RunSeconds(0.6f);
  EXPECT_EQ(income->text->text, "400");
  EXPECT_FALSE(engine::IsRoutineRunning(*income, count));
}

TEST_F(Counters, ACountStandsStillAtTimeScaleZero) {
  income->SetValue(0);
  income->CountUp(1.0f, 400);
  RunSeconds(0.25f);
  const std::string before = income->text->text;
  runtime.GetClock().SetTimeScale(0.0f);
  // Only 0.75 seconds of the count remain, so a count on unscaled time would reach 400 here.
  RunSeconds(2.0f);
  EXPECT_EQ(income->text->text, before);
}

TEST_F(Counters, ACountDownFromZeroStaysAtZero) {
  income->SetValue(0);
  income->CountDown(0.5f);
  // 40 frames outlast the half-second count, and checking each one catches a value that dips below
  // zero only on the way.
  for (int frame = 0; frame < 40; ++frame) {
    runtime.Frame(DT);
    ASSERT_EQ(income->text->text, "0") << frame;
  }
}

TEST_F(Counters, TheCashStandsAtItsNewValueAtOnceAndCountsThereExactly) {
  // Near 2^40 neighbouring floats are 131072 apart, so a count held in a float could not show
  // these 1000 steps.
  const std::int64_t start = (1LL << 40) + 3;
  cash->SetValue(start);
  cash->AnimateValue(start + 1000, 0.5f, false);
  // Value() has the new amount before any frame runs, while the text still shows the old one and
  // catches up.
  EXPECT_EQ(cash->Value(), start + 1000);
  EXPECT_EQ(cash->text->text, std::to_string(start));
  RunSeconds(0.25f);
  const std::int64_t midway = std::stoll(cash->text->text);
  EXPECT_GT(midway, start);
  EXPECT_LT(midway, start + 1000);
  RunSeconds(0.3f);
  EXPECT_EQ(cash->text->text, std::to_string(start + 1000));
}

TEST_F(Counters, AHiddenCounterStopsCounting) {
  income->SetValue(0);
  income->CountUp(1.0f, 400);
  RunSeconds(0.25f);
  income->Owner().SetActive(false);
  const std::string atHide = income->text->text;
  RunSeconds(1.0f);
  income->Owner().SetActive(true);
  RunSeconds(0.2f);
  // Hiding ends the count for good. Had it run on while hidden it would show 400, and had it
  // merely paused, the last 0.2 seconds would have added about 80.
  EXPECT_EQ(income->text->text, atHide);
}

}  // namespace
