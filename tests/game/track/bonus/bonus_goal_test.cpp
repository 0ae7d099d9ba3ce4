/*
 * Drives a BonusGoal built in code through the shared progress value and checks what it does with
 * its overview camera, the camera event and the next progress step. Setting the value to Overview
 * starts a timed sequence: the camera object is on until about 2.4 s, then the hand-over event
 * fires, and at about 3 s the goal itself sets TapTime. A listener on the same value records each
 * step in order, so the tests see both what they set and what the goal sets.
 */
#include "game/track/bonus/bonus_goal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/framework/run_events/run_events.h"

namespace {

// Exact in binary, so the fixed steps add up without drift; a wait ends on the first step past it.
constexpr double STEP = 1.0 / 64.0;

class BonusGoalTest : public ::testing::Test {
 protected:
  BonusGoalTest() {
    engine::SceneObject& goalObject = runtime.CreateObject("BonusGoal");
    // The object is off while its fields are filled in, so the goal first becomes active with its
    // progress value and camera already assigned.
    goalObject.SetActive(false);
    goal = &goalObject.AddComponent<BonusGoal>();
    goal->bonusGoalProgress = progress;
    overviewCam = &runtime.CreateChild(goalObject, "OverviewCam");
    overviewCam->SetActive(false);
    goal->overviewCam = overviewCam;
    goalObject.SetActive(true);
    progress->AddListener(engine::Listener<BonusGoalProgress>([this](BonusGoalProgress p) { seen.push_back(p); }));
  }

  /// Runs fixed steps up to `seconds` after the start of the test's timeline.
  void RunTo(double seconds) {
    // The half step of margin rounds the target to the nearest step, whatever the sum of steps
    // gives. RunTo(2.38) stops after 152 steps at 2.375 s, and RunTo(2.42) after 155 at about
    // 2.422 s, so the pair brackets the hand-over. The time is absolute: a target already reached
    // runs nothing.
    while (elapsed + STEP / 2 < seconds) {
      runtime.RunFrames(1, STEP);
      elapsed += STEP;
    }
  }

  engine::Runtime runtime;
  std::shared_ptr<BonusGoalProgressValue> progress = std::make_shared<BonusGoalProgressValue>();
  BonusGoal* goal = nullptr;
  engine::SceneObject* overviewCam = nullptr;
  std::vector<BonusGoalProgress> seen;
  double elapsed = 0.0;
};

TEST_F(BonusGoalTest, TheOverviewShowsItsShotHandsOverAndReachesTapTimeAfterThreeSeconds) {
  int cameraSwitches = 0;
  engine::ScopedConnection heard =
      RunEvents::Of(runtime).bonusGoalCam.Connect(engine::Listener<>([&cameraSwitches] { ++cameraSwitches; }));

  progress->SetAndInvoke(BonusGoalProgress::Overview);
  EXPECT_TRUE(overviewCam->ActiveSelf());
  RunTo(2.38);
  EXPECT_TRUE(overviewCam->ActiveSelf());
  EXPECT_EQ(cameraSwitches, 0);
  RunTo(2.42);
  EXPECT_FALSE(overviewCam->ActiveSelf());
  EXPECT_EQ(cameraSwitches, 1);
  RunTo(2.98);
  EXPECT_EQ(progress->Value(), BonusGoalProgress::Overview);
  RunTo(3.04);
  EXPECT_EQ(progress->Value(), BonusGoalProgress::TapTime);
  EXPECT_EQ(seen, (std::vector<BonusGoalProgress>{BonusGoalProgress::Overview, BonusGoalProgress::TapTime}));
  // Three more seconds show that neither the hand-over nor the step to TapTime repeats.
  RunTo(6.0);
  EXPECT_EQ(cameraSwitches, 1);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(BonusGoalTest, EveryOtherStepIsIgnored) {
  for (BonusGoalProgress step :
       {BonusGoalProgress::Start, BonusGoalProgress::TapTime, BonusGoalProgress::Walk, BonusGoalProgress::End}) {
    SCOPED_TRACE(static_cast<int>(step));
    // Runtime and listener carry over between the passes, so the record is emptied to leave just
    // the step under test. Each pass then runs 4 s, longer than the whole overview sequence.
    seen.clear();
    progress->SetAndInvoke(step);
    RunTo(elapsed + 4.0);
    EXPECT_FALSE(overviewCam->ActiveSelf());
    EXPECT_EQ(progress->Value(), step);
    EXPECT_EQ(seen, std::vector<BonusGoalProgress>{step});
  }
}

// Nobody listens for the camera hand-over when no run mode is entered.
TEST_F(BonusGoalTest, WithoutARunModeTheOverviewStillEndsInTapTime) {
  progress->SetAndInvoke(BonusGoalProgress::Overview);
  RunTo(3.04);
  EXPECT_FALSE(overviewCam->ActiveSelf());
  EXPECT_EQ(progress->Value(), BonusGoalProgress::TapTime);
}

// The second overview does not cancel the first. Started at 0 s and 1 s, they end near 3 s and 4
// s, which gives two TapTime entries by 4.04 s.
TEST_F(BonusGoalTest, ASecondOverviewRunsASecondHandOver) {
  progress->SetAndInvoke(BonusGoalProgress::Overview);
  RunTo(1.0);
  progress->SetAndInvoke(BonusGoalProgress::Overview);
  RunTo(4.04);
  EXPECT_EQ(seen, (std::vector<BonusGoalProgress>{BonusGoalProgress::Overview, BonusGoalProgress::Overview,
                                                  BonusGoalProgress::TapTime, BonusGoalProgress::TapTime}));
}

}  // namespace
