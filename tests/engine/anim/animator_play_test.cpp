/*
 * Checks Play, stepping by hand and layer weights on one looping controller with two layers. Play
 * is a request that the next step carries out, so the tests call it, run a frame and then compare
 * state, normalized time or log. The log also lists the Upper layer, which steps and calls its
 * behaviours even at weight 0.
 */
#include <gtest/gtest.h>

#include "tests/engine/anim/anim_fixture.h"
#include "tests/support/log_capture.h"

namespace engine::anim_test {
namespace {

class AnimPlay : public AnimFixture {
 protected:
  AnimPlay() {
    // A lasts 1 s and B 2 s, so a 0.25 s frame adds 0.25 to A's normalized time but 0.125 to B's.
    auto controller = Controller({}, {Layer("Base", {State("A", Clip(1.0f, true)), State("B", Clip(2.0f, true))}),
                                      Layer("Upper", {State("Wave", Clip(1.0f, true))}, 0.0f)});
    Probe(*controller, log);
    animator = &Animate(controller);
  }
  Animator* animator = nullptr;
};

TEST_F(AnimPlay, TakesEffectAtTheNextStep) {
  Frames(1);
  animator->Play("B");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
  TakeLog();
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);  // started at 0, then stepped
  EXPECT_EQ(TakeLog(), (CallLog{"A exit", "B enter", "Wave update"}));
}

TEST_F(AnimPlay, ContinuesTheCurrentStateUnlessGivenATime) {
  Frames(2);
  TakeLog();
  animator->Play("A");
  Frames(1);
  // Two frames reached 0.5 and this one adds 0.25; A was not left, so no exit or enter is logged.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
  EXPECT_EQ(TakeLog(), (CallLog{"A update", "Wave update"}));
  // An explicit time restarts the state: 0.5 plus one frame is 0.75 again, so only the log tells
  // the two cases apart.
  animator->Play("A", 0, 0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
  EXPECT_EQ(TakeLog(), (CallLog{"A exit", "A enter", "Wave update"}));
}

TEST_F(AnimPlay, BeforeTheFirstStepReplacesTheDefaultState) {
  // Names the state by the hash of its path with the layer. A was not entered yet, so it logs
  // nothing.
  animator->Play(NameHash("Base.B"), 0);
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
  EXPECT_EQ(TakeLog(), (CallLog{"B enter", "Wave enter"}));
}

TEST_F(AnimPlay, WithoutALayerFindsTheFirstLayerThatHasTheState) {
  Frames(1);
  // The given time 0 restarts Wave, hence 0.25 below and not 0.5.
  animator->Play("Wave", -1, 0.0f);
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Wave"));
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f);
}

TEST_F(AnimPlay, AnUnknownStateOrLayerIsAWarningAndChangesNothing) {
  Frames(1);
  // "Missing" and "Wave" in layer 0 make the two "no state" lines; layer 5 has a message of its
  // own.
  animator->Play("Missing");
  animator->Play("A", 5);
  animator->Play("Wave", 0);
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
  EXPECT_EQ(test_support::CountLog(LogLevel::Warning, "no state"), 2);
  EXPECT_EQ(test_support::CountLog(LogLevel::Warning, "no layer 5"), 1);
}

TEST_F(AnimPlay, AdvanceStepsByHandAndScalesBySpeed) {
  // Advance multiplies by speed: 0.25 s counts as 0.5, and the later 0.125 s adds 0.25.
  animator->speed = 2.0f;
  animator->Advance(0.25f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  animator->SetEnabled(false);
  Frames(2);  // a disabled animator stands still...
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  animator->Advance(0.125f);  // ...but can still be stepped by hand
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
}

TEST_F(AnimPlay, LayerWeightsAreClampedAndTheFirstLayerStaysAtOne) {
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
  animator->SetLayerWeight(1, 1.5f);
  // Has no effect: 0.25 is in range, yet layer 0 still reads 1.
  animator->SetLayerWeight(0, 0.25f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
  EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
  EXPECT_EQ(animator->GetLayerName(1), "Upper");
  EXPECT_EQ(animator->LayerCount(), 2);
  EXPECT_TRUE(animator->HasState(1, NameHash("Wave")));
  EXPECT_FALSE(animator->HasState(0, NameHash("Wave")));
}

}  // namespace
}  // namespace engine::anim_test
