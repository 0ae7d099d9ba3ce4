/*
 * Checks when a state machine leaves a state and what it reports while doing so. Most tests set
 * parameters between frames of 0.25 s and then look at the current and next state, because
 * parameters take effect only when a frame is stepped. Within a step the current state advances
 * first and its transitions are tested afterwards, so a transition begins in the very frame that
 * reaches its exit time. A transition without a duration is finished in the frame that takes it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/anim/anim_fixture.h"

namespace engine::anim_test {
namespace {

class AnimTransitions : public AnimFixture {
 protected:
  /// A (a 1 s loop) goes to B when the transition's conditions hold.
  Animator& AToB(std::vector<AnimatorParameter> parameters, AnimatorTransition transition,
                 std::vector<AnimatorTransition> fromB = {}) {
    return Animate(
        Controller(std::move(parameters), {Layer("Base", {State("A", Clip(1.0f, true), {std::move(transition)}),
                                                          State("B", Clip(2.0f, true), std::move(fromB))})}));
  }
  // Counts B as reached both when it is already current and when a transition is still leading to
  // it, so the tests need not depend on the transition's duration.
  bool InB(const Animator& a) const {
    return a.GetCurrentAnimatorStateInfo(0).IsName("B") || a.GetNextAnimatorStateInfo(0).IsName("B");
  }
};

struct ConditionCase {
  const char* name;
  AnimatorParameterType type;
  AnimatorConditionMode mode;
  float threshold;
  std::function<void(Animator&)> set;
  bool taken;
};

// Both comparisons are strict: a float of exactly 0.5 is not above a threshold of 0.5. The states
// have no clip, so nothing but the condition can influence the outcome.
TEST_F(AnimTransitions, FollowTheirConditions) {
  using M = AnimatorConditionMode;
  using T = AnimatorParameterType;
  const ConditionCase cases[] = {
      {"bool set", T::Bool, M::If, 0, [](Animator& a) { a.SetBool("p", true); }, true},
      {"bool clear", T::Bool, M::If, 0, [](Animator&) {}, false},
      {"bool not set", T::Bool, M::IfNot, 0, [](Animator&) {}, true},
      {"trigger", T::Trigger, M::If, 0, [](Animator& a) { a.SetTrigger("p"); }, true},
      {"trigger reset", T::Trigger, M::If, 0,
       [](Animator& a) {
         a.SetTrigger("p");
         a.ResetTrigger("p");
       },
       false},
      {"float above", T::Float, M::Greater, 0.5f, [](Animator& a) { a.SetFloat("p", 0.6f); }, true},
      {"float at the threshold", T::Float, M::Greater, 0.5f, [](Animator& a) { a.SetFloat("p", 0.5f); }, false},
      {"float below", T::Float, M::Less, 0.5f, [](Animator& a) { a.SetFloat("p", 0.4f); }, true},
      {"int above", T::Int, M::Greater, 2, [](Animator& a) { a.SetInteger("p", 3); }, true},
      {"int equal", T::Int, M::Equals, 2, [](Animator& a) { a.SetInteger("p", 2); }, true},
      {"int not equal", T::Int, M::Equals, 2, [](Animator& a) { a.SetInteger("p", 3); }, false},
      {"int differs", T::Int, M::NotEqual, 2, [](Animator& a) { a.SetInteger(NameHash("p"), 3); }, true},
  };
  for (const ConditionCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& holder = runtime.CreateObject(c.name);
    Animator& a = holder.AddComponent<Animator>();
    a.SetController(
        Controller({Parameter("p", c.type)},
                   {Layer("Base", {State("A", nullptr, {On("B", {{"p", c.mode, c.threshold}})}), State("B")})}));
    Frames(1);
    // Runs after one frame in A. The "bool not set" case holds from the start and has already
    // moved to B by now; B has no transitions, so it is still there when checked.
    c.set(a);
    Frames(1);
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).IsName("B"), c.taken);
    runtime.Destroy(holder);
  }
}

TEST_F(AnimTransitions, NeedEveryConditionToHold) {
  Animator& a = AToB({Parameter("x", AnimatorParameterType::Bool), Parameter("y", AnimatorParameterType::Bool)},
                     On("B", {{"x"}, {"y"}}));
  a.SetBool("x", true);
  Frames(2);
  EXPECT_FALSE(InB(a));
  a.SetBool("y", true);
  Frames(1);
  EXPECT_TRUE(InB(a));
}

TEST_F(AnimTransitions, WaitForTheExitTime) {
  // The exit time stands in for conditions here: with none listed, reaching it is enough.
  AnimatorTransition t = On("B", {});
  t.hasExitTime = true;
  t.exitTime = 0.75f;
  Animator& a = AToB({}, t);
  Frames(2);
  EXPECT_FALSE(InB(a));
  Frames(1);  // normalized time reaches 0.75
  EXPECT_TRUE(InB(a));
}

struct ExitCase {
  const char* name;
  float exitTime;
  int framesUntilConditionHolds;  // of 0.25 s; the clip loops every 4 frames
  int framesUntilTaken;           // -1: within 12 frames never
};

// With 0.25 s frames, an exit time of 0.5 comes up in frames 2, 6 and 10, once per loop. An exit
// time of 1.5 is compared with the total time played, so it comes up in frame 6 alone, and a
// condition that holds only from frame 8 has missed it for good.
TEST_F(AnimTransitions, WithAnExitTimeBelowOneRetryEveryLoopAndAboveOnlyOnce) {
  const ExitCase cases[] = {
      {"holds at the exit time", 0.5f, 0, 2},
      {"held just after the exit time: next loop", 0.5f, 2, 6},
      {"held too late: next loop", 0.5f, 3, 6},
      {"held too late for an exit time past the first loop", 1.5f, 7, -1},
      {"an exit time past the first loop", 1.5f, 0, 6},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& holder = runtime.CreateObject(c.name);
    Animator& a = holder.AddComponent<Animator>();
    AnimatorTransition t = On("B", {{"ok"}});
    t.hasExitTime = true;
    t.exitTime = c.exitTime;
    a.SetController(Controller({Parameter("ok", AnimatorParameterType::Bool)},
                               {Layer("Base", {State("A", Clip(1.0f, true), {t}), State("B")})}));
    int taken = -1;
    for (int frame = 1; frame <= 12 && taken < 0; ++frame) {
      // Set before the step, so the condition first counts in the frame after the given number.
      // With 2, it holds from frame 3, just after the exit time in frame 2, and the next chance is
      // frame 6.
      if (frame > c.framesUntilConditionHolds) a.SetBool("ok", true);
      Frames(1);
      if (a.IsInTransition(0) || a.GetCurrentAnimatorStateInfo(0).IsName("B")) taken = frame;
    }
    EXPECT_EQ(taken, c.framesUntilTaken);
    runtime.Destroy(holder);
  }
}

// B leads back to A on the same trigger. If taking the first transition left it set, the animator
// would return to A in the next frame.
TEST_F(AnimTransitions, ConsumeTheTriggersTheyTest) {
  Animator& a = AToB({Parameter("go", AnimatorParameterType::Trigger)}, On("B", {{"go"}}), {On("A", {{"go"}})});
  a.SetTrigger("go");
  Frames(1);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("B"));
  EXPECT_FALSE(a.GetBool("go"));  // consumed
  Frames(3);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("B"));  // not bounced back by the same trigger
}

TEST_F(AnimTransitions, KeepATriggerSetDuringATransitionForTheNextOne) {
  Animator& a =
      AToB({Parameter("go", AnimatorParameterType::Trigger)}, On("B", {{"go"}}, 0.5f), {On("A", {{"go"}}, 0.5f)});
  a.SetTrigger("go");
  Frames(1);
  EXPECT_TRUE(a.IsInTransition(0));
  a.SetTrigger("go");  // nothing interrupts a transition: the trigger waits
  // These two frames complete the 0.5 s transition. The waiting trigger is picked up in the same
  // frame that B becomes current, so the way back to A is already running.
  Frames(2);
  EXPECT_TRUE(a.IsInTransition(0));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("B"));
  EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("A"));
}

// Both A's own transition to B and the any-state one to C are open in the same frame, and C must
// win. As "go" is a bool it stays true, so without canTransitionToSelf = false the any-state
// transition would enter C again and again.
TEST_F(AnimTransitions, FromAnyStateComeFirstAndMayBeKeptFromTheirOwnState) {
  AnimatorLayer layer = Layer("Base", {State("A", nullptr, {On("B", {{"go"}})}), State("B"), State("C")});
  AnimatorTransition toC = On("C", {{"go"}});
  toC.canTransitionToSelf = false;
  layer.anyStateTransitions = {toC};
  Animator& a = Animate(Controller({Parameter("go", AnimatorParameterType::Bool)}, {layer}));
  Frames(1);
  a.SetBool("go", true);
  Frames(1);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("C"));  // not B
  const float before = a.GetCurrentAnimatorStateInfo(0).normalizedTime;
  Frames(1);
  // C has no clip, yet 0.25 s moves its normalized time by 0.25: such a state counts as one second
  // long.
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, before + 0.25f);  // not restarted
}

TEST_F(AnimTransitions, ReportBothStatesWhileTheyRun) {
  AnimatorTransition t = On("B", {{"go"}}, 0.5f);  // half of A's 1 s length
  // The duration is now a share of the source state's length: 0.5 of A's 1 s, which is two frames.
  t.fixedDuration = false;
  // The offset is a share of B's length, so on its 2 s clip 0.25 means starting 0.5 s in.
  t.offset = 0.25f;
  Animator& a = AToB({Parameter("go", AnimatorParameterType::Trigger)}, t);
  Frames(1);
  a.SetTrigger("go");
  Frames(1);
  EXPECT_TRUE(a.IsInTransition(0));
  // Until the transition ends, the state being left is still the current one, and the destination
  // is reported as the next.
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Base.A"));
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  const AnimatorStateInfo next = a.GetNextAnimatorStateInfo(0);
  EXPECT_EQ(next.fullPathHash, NameHash("Base.B"));
  EXPECT_EQ(next.shortNameHash, NameHash("B"));
  EXPECT_FLOAT_EQ(next.normalizedTime, 0.25f);  // starts at the offset
  EXPECT_FLOAT_EQ(next.length, 2.0f);
  Frames(1);
  EXPECT_TRUE(a.IsInTransition(0));
  Frames(1);
  EXPECT_FALSE(a.IsInTransition(0));
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);  // 0.25 + 0.5 s of a 2 s clip
  // Outside a transition there is no next state, which is reported as a hash of 0.
  EXPECT_EQ(a.GetNextAnimatorStateInfo(0).fullPathHash, 0);
}

}  // namespace
}  // namespace engine::anim_test
