/*
 * Checks when an animator steps and what survives being disabled, destroyed or copied. The tests
 * play a one-second clip that moves x, and watch it through the normalized time, the object's
 * position and a shared call log. Taking the log empties it, so a later check sees only the calls
 * made since.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "tests/engine/anim/anim_fixture.h"

namespace engine::anim_test {
namespace {

class AnimLifecycle : public AnimFixture {
 protected:
  // The clip moves x from 0 to 1 in one second, so x, normalized time and seconds played are the
  // same number until it ends. No transition tests "speedy"; it is there as a value that can be
  // kept or lost.
  std::shared_ptr<AnimatorController> Countdown() {
    auto controller = Controller(
        {Parameter("speedy", AnimatorParameterType::Bool)},
        {Layer("Base", {State("Count", Clip(1.0f, false, {Linear("", "localPosition.x", {{0, 0}, {1, 1}})}))})});
    Probe(*controller, log);
    return controller;
  }
  float Time(const Animator& a) const { return a.GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

// The frame that enters a state logs the enter alone, without an update. Disabling takes the
// animator out of the count at once, with no frame in between.
TEST_F(AnimLifecycle, OnlyEnabledAnimatorsOfActiveObjectsStep) {
  Animator& a = Animate(Countdown());
  object.SetActive(false);
  Frames(2);
  EXPECT_TRUE(log->empty());
  object.SetActive(true);
  Frames(1);
  EXPECT_EQ(TakeLog(), (CallLog{"Count enter"}));
  EXPECT_EQ(Animators::Of(runtime).Count(), 1u);
  a.SetEnabled(false);
  EXPECT_EQ(Animators::Of(runtime).Count(), 0u);
}

TEST_F(AnimLifecycle, EnablingAgainStartsOverUnlessTheStateIsKept) {
  for (bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "started over");
    SceneObject& holder = runtime.CreateObject("holder");
    Animator& a = holder.AddComponent<Animator>();
    a.keepStateOnDisable = keep;
    a.SetController(Countdown());
    Frames(2);
    a.SetBool("speedy", true);
    holder.SetActive(false);
    Frames(2);
    EXPECT_FLOAT_EQ(Time(a), 0.5f);  // frozen where it stopped
    holder.SetActive(true);
    // Drops what the first run and the deactivation logged, leaving only the calls of the next
    // frame.
    TakeLog();
    Frames(1);
    // Two frames reached 0.5 before the pause. A kept state goes on to 0.75, while a restarted one
    // is entered again at 0 and reaches 0.25.
    EXPECT_FLOAT_EQ(Time(a), keep ? 0.75f : 0.25f);
    EXPECT_EQ(a.GetBool("speedy"), keep);
    EXPECT_EQ(TakeLog(), keep ? CallLog{"Count update"} : CallLog{"Count enter"});
    runtime.Destroy(holder);
  }
}

TEST_F(AnimLifecycle, UnscaledAnimatorsPlayOnUnderTimeScaleZero) {
  Animator& scaled = Animate(Countdown());
  Animator& unscaled = runtime.CreateObject("unscaled").AddComponent<Animator>();
  unscaled.unscaledTime = true;
  unscaled.SetController(Countdown());
  runtime.GetClock().SetTimeScale(0.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(Time(scaled), 0.0f);
  EXPECT_FLOAT_EQ(Time(unscaled), 0.5f);
}

TEST_F(AnimLifecycle, AnimatorsStepAfterTweens) {
  // The clip drives x; a tween moving x too loses to the animator, which writes after it.
  Animate(Countdown());
  Tweens::Of(runtime).LocalMoveAxis(object, Axis::X, 100.0f, 1.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 0.5f);
}

TEST_F(AnimLifecycle, ADestroyedAnimatorStopsAtOnce) {
  Animator& a = Animate(Countdown());
  Frames(1);
  TakeLog();
  runtime.Destroy(a);
  Frames(2);
  EXPECT_TRUE(log->empty());
  EXPECT_EQ(Animators::Of(runtime).Count(), 0u);
}

// The copy takes over the speed of 2, so one 0.25 s frame brings it to 0.5. It is bound before any
// frame runs, and its behaviour is a separate instance from the original's.
TEST_F(AnimLifecycle, InstantiatedCopiesBindTheirOwnTree) {
  Animator& original = Animate(Countdown());
  original.speed = 2.0f;
  SceneObject& copy = runtime.Instantiate(object);
  Animator* copied = copy.GetComponent<Animator>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->IsBound());
  Frames(1);
  EXPECT_FLOAT_EQ(copy.GetTransform().LocalPosition().x, 0.5f);
  EXPECT_NE(copied->GetBehaviours<CallProbe>()[0], original.GetBehaviours<CallProbe>()[0]);
}

}  // namespace
}  // namespace engine::anim_test
