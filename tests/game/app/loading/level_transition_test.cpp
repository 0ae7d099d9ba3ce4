/*
 * Checks the fades of LevelTransition against a small two-state animator built in code, where
 * "Visible" covers the screen and "Hidden" clears it. Make builds the object and lets it settle, a
 * test starts a fade as a routine, and RunUntil steps frames and returns the real time it took.
 * One test leaves the controller out, so the fade has to end by its time limit.
 */
#include "game/app/loading/level_transition.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/animator_controller.h"
#include "tests/support/log_capture.h"

namespace {

constexpr double DT = 1.0 / 60.0;

// The triggers are named for the picture behind the mask: FadeOut brings the mask in and FadeIn
// takes it away. Both transitions last 0.25 s, and the times expected below are built on that.
std::shared_ptr<engine::AnimatorController> MaskController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters = {{"FadeOut", engine::AnimatorParameterType::Trigger},
                            {"FadeIn", engine::AnimatorParameterType::Trigger}};
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  engine::AnimatorState visible;
  visible.name = "Visible";
  visible.transitions.push_back({.destination = "Hidden", .conditions = {{"FadeIn"}}, .duration = 0.25f});
  engine::AnimatorState hidden;
  hidden.name = "Hidden";
  hidden.transitions.push_back({.destination = "Visible", .conditions = {{"FadeOut"}}, .duration = 0.25f});
  layer.states = {visible, hidden};
  controller->layers = {layer};
  return controller;
}

class LevelTransitionTest : public ::testing::Test {
 protected:
  // Without a controller the animator has no states, so no fade can reach its target. The returned
  // component belongs to the runtime's object, not to the caller.
  LevelTransition& Make(bool withController, bool startVisible) {
    engine::SceneObject& object = runtime_.CreateObject("Transition");
    object.SetActive(false);
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    // Lets the transition advance at time scale 0, which the FadeIn test sets.
    animator.unscaledTime = true;
    if (withController) animator.controller = MaskController();
    LevelTransition& transition = object.AddComponent<LevelTransition>();
    transition.animator = engine::Ref<engine::Animator>(&animator);
    transition.startVisible = startVisible;
    object.SetActive(true);
    // Lets the start state settle before a test looks at it or starts timing.
    runtime_.RunFrames(2, DT);
    return transition;
  }

  /// Real seconds until done() holds, at most limit.
  std::optional<double> RunUntil(const std::function<bool()>& done, double limit = 6.0) {
    const double start = runtime_.GetClock().RealTime();
    // Measured in real time, so the limit also works at time scale 0. The default of 6 s lies well
    // above the fade's own limit, so a hanging fade fails the test instead of blocking it.
    while (runtime_.GetClock().RealTime() - start < limit) {
      runtime_.Frame(DT);
      if (done()) return runtime_.GetClock().RealTime() - start;
    }
    return std::nullopt;
  }

  // During a transition the old state still counts as current: the timed tests expect the new name
  // after the 0.25 s have passed.
  bool InState(LevelTransition& t, const char* state) {
    return t.animator->GetCurrentAnimatorStateInfo(0).IsName(state);
  }

  engine::Runtime runtime_;
};

TEST_F(LevelTransitionTest, StartsCoveringOrHiddenAsAuthored) { EXPECT_TRUE(InState(Make(true, true), "Visible")); }

TEST_F(LevelTransitionTest, StartsHiddenWhenNotStartVisible) { EXPECT_TRUE(InState(Make(true, false), "Hidden")); }

TEST_F(LevelTransitionTest, FadeOutCoversThenCallsBack) {
  LevelTransition& transition = Make(true, false);
  bool over = false;
  engine::StartRoutine(transition, transition.FadeOut(0.0f, [&] { over = true; }));
  const auto took = RunUntil([&] { return over; });
  ASSERT_TRUE(took);
  EXPECT_TRUE(InState(transition, "Visible"));
  EXPECT_NEAR(*took, 0.25, 0.1);
  EXPECT_FALSE(transition.animator->GetBool(LevelTransition::Out)) << "the trigger is reset";
}

TEST_F(LevelTransitionTest, FadeInWaitsItsDelayInRealTimeUnderTimeScaleZero) {
  LevelTransition& transition = Make(true, true);
  runtime_.GetClock().SetTimeScale(0.0f);
  bool over = false;
  engine::StartRoutine(transition, transition.FadeIn(0.5f, [&] { over = true; }));
  const auto hiddenAfter = RunUntil([&] { return InState(transition, "Hidden"); });
  ASSERT_TRUE(hiddenAfter);
  EXPECT_NEAR(*hiddenAfter, 0.5 + 0.25, 0.1);
  // The callback may come a few frames after the state is reached, so it gets 0.2 s more. The
  // result is dropped because the flag is checked next.
  RunUntil([&] { return over; }, 0.2);
  EXPECT_TRUE(over);
}

TEST_F(LevelTransitionTest, AFadeThatNeverReachesItsStateGivesUpAfterThreeSeconds) {
  LevelTransition& transition = Make(false, true);
  bool over = false;
  // Announced before the fade starts, since the error is logged while the frames run.
  test_support::ExpectErrorLog("did not reach \"Visible\"");
  engine::StartRoutine(transition, transition.FadeOut(0.0f, [&] { over = true; }));
  const auto took = RunUntil([&] { return over; });
  ASSERT_TRUE(took) << "the fade must not hang";
  EXPECT_NEAR(*took, LevelTransition::FADE_LIMIT, 0.1);
}

}  // namespace
