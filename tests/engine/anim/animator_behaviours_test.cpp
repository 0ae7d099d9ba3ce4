/*
 * Tests when an animator calls the behaviours on its states, what they can read during a call, and
 * that each animator works on its own copies. ThreeStates builds the controller the tests start
 * from, with probes that write to the fixture's log. The tests then advance frames and check
 * either that log or the copies themselves.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/anim/anim_fixture.h"
#include "tests/support/log_capture.h"

namespace engine::anim_test {
namespace {

class AnimBehaviours : public AnimFixture {
 protected:
  // A --go (0.5 s)--> B, A --jump (instant)--> C, any state --back (instant, not to itself)--> A.
  std::shared_ptr<AnimatorController> ThreeStates() {
    AnimatorTransition back = On("A", {{"back"}});
    // Without this, "back" fired in A would restart A; the last scenario below expects a plain
    // update instead.
    back.canTransitionToSelf = false;
    AnimatorLayer layer =
        Layer("Base", {State("A", nullptr, {On("B", {{"go"}}, 0.5f), On("C", {{"jump"}})}), State("B"), State("C")});
    layer.anyStateTransitions = {back};
    auto controller =
        Controller({Parameter("go", AnimatorParameterType::Trigger), Parameter("jump", AnimatorParameterType::Trigger),
                    Parameter("back", AnimatorParameterType::Trigger)},
                   {layer});
    // Puts a probe on each of the three states, which is why later tests count 3 behaviours.
    Probe(*controller, log);
    return controller;
  }
};

struct CallScenario {
  const char* name;
  std::vector<std::function<void(Animator&)>> before;  // per frame; empty entries do nothing
  // Its length sets how many frames the scenario runs; before may be shorter.
  std::vector<CallLog> expected;                       // per frame
};

TEST_F(AnimBehaviours, AreCalledInTheOrderStatesStartPlayAndStop) {
  const auto trigger = [](const char* name) { return [name](Animator& a) { a.SetTrigger(name); }; };
  const auto play = [](const char* name) { return [name](Animator& a) { a.Play(name); }; };
  // In "a transition", go is set before frame 2: B enters while A still updates, both update in
  // frame 3, and A exits in frame 4 when the 0.5 s are over. An instant transition enters the new
  // state before it exits the old one, all in one frame; Play exits first and then enters.
  const CallScenario scenarios[] = {
      {"the default state enters in the first frame", {}, {{"A enter"}, {"A update"}}},
      {"a transition",
       {nullptr, trigger("go")},
       {{"A enter"}, {"B enter", "A update"}, {"A update", "B update"}, {"A exit", "B update"}, {"B update"}}},
      {"an instant transition", {nullptr, trigger("jump")}, {{"A enter"}, {"C enter", "A exit"}, {"C update"}}},
      {"Play jumps", {nullptr, play("C")}, {{"A enter"}, {"A exit", "C enter"}, {"C update"}}},
      {"Play ends a transition",
       {nullptr, trigger("go"), play("C")},
       {{"A enter"}, {"B enter", "A update"}, {"A exit", "B exit", "C enter"}, {"C update"}}},
      {"an any-state transition",
       {nullptr, trigger("jump"), trigger("back")},
       {{"A enter"}, {"C enter", "A exit"}, {"A enter", "C exit"}, {"A update"}}},
      {"an any-state transition refused to its own state", {nullptr, trigger("back")}, {{"A enter"}, {"A update"}}},
  };
  for (const CallScenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    SceneObject& holder = runtime.CreateObject(s.name);
    Animator& animator = holder.AddComponent<Animator>();
    // A new object and controller for each scenario, so no state or pending trigger carries over.
    animator.SetController(ThreeStates());
    for (std::size_t frame = 0; frame < s.expected.size(); ++frame) {
      // Both checks are needed: before may have fewer entries than expected, and calling an empty
      // std::function throws.
      if (frame < s.before.size() && s.before[frame]) s.before[frame](animator);
      Frames(1);
      EXPECT_EQ(TakeLog(), s.expected[frame]) << "frame " << frame + 1;
    }
    runtime.Destroy(holder);
    Frames(1);
    // Throws away what the teardown may have logged, so the next scenario starts with an empty
    // log.
    TakeLog();
  }
}

TEST_F(AnimBehaviours, SeeTheLayerAsItStandsInThatFrame) {
  struct Recorder final : public StateMachineBehaviour {
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override {
      seen.push_back(
          {state.IsName("A"), animator.IsInTransition(layer), animator.GetNextAnimatorStateInfo(layer).IsName("B")});
    }
    struct Seen {
      bool isA, inTransition, nextIsB;
      bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
  };
  // Must be registered before the animator copies its behaviours, as unregistered types are left
  // out.
  Registry().Add<Recorder>();
  auto controller = ThreeStates();
  // Takes the place of A's probe, so A has only the recorder.
  controller->layers[0].states[0].behaviours = {std::make_shared<Recorder>()};
  Animator& animator = Animate(controller);
  // The first frame enters A and the second updates it, which gives seen[0]. The frame after the
  // trigger gives seen[1].
  Frames(2);
  animator.SetTrigger("go");
  Frames(1);
  // Reads the animator's copy, since the instance placed in the controller is not the one being
  // called.
  Recorder* copy = animator.GetBehaviours<Recorder>().at(0);
  ASSERT_EQ(copy->seen.size(), 2u);
  EXPECT_EQ(copy->seen[0], (Recorder::Seen{true, false, false}));
  EXPECT_EQ(copy->seen[1], (Recorder::Seen{true, true, true}));  // the frame the transition began
}

TEST_F(AnimBehaviours, EveryAnimatorHasItsOwnCopies) {
  auto controller = ThreeStates();
  Animator& first = Animate(controller);
  Animator& second = runtime.CreateObject("second").AddComponent<Animator>();
  second.SetController(controller);
  const auto a = first.GetBehaviours<CallProbe>();
  const auto b = second.GetBehaviours<CallProbe>();
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_NE(a[0], b[0]);
  EXPECT_EQ(a[1]->tag, "B");  // described fields are copied
  EXPECT_EQ(a[1]->log, log);
  // The controller's own instance serves as the pattern and is not handed out.
  EXPECT_NE(a[0], controller->layers[0].states[0].behaviours[0].get());
}

TEST_F(AnimBehaviours, AnUnregisteredTypeIsLeftOutWithAnError) {
  struct Unregistered final : public StateMachineBehaviour {};
  auto controller = ThreeStates();
  // Joins B's probe, so the controller holds four behaviours and the 3 expected below are the
  // registered ones.
  controller->layers[0].states[1].behaviours.push_back(std::make_shared<Unregistered>());
  // Stands before Animate so that it is in place when the error is logged.
  test_support::ExpectErrorLog("is not a registered type");
  Animator& animator = Animate(controller);
  EXPECT_EQ(animator.GetBehaviours<StateMachineBehaviour>().size(), 3u);
}

}  // namespace
}  // namespace engine::anim_test
