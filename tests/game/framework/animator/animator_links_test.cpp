/*
 * Tests two ways of working with an animator from outside: state behaviours linked to a scene
 * component, and copying one animator's condition to another. For the first, probes on the states
 * write their callbacks to one shared log, which the tests compare frame by frame. For the second,
 * a snapshot of parameters and state hashes is taken or built by hand, then replayed by a routine
 * that looks the hashes up in a recorded table. Both use the same small two-layer controller, with
 * frames of 0.25 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/routines/routine.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/framework/animator/animator_state_names.h"
#include "game/framework/animator/scene_linked_smb.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Animator;
using engine::AnimatorParameterType;
using engine::AnimatorStateInfo;
using engine::ControllerPlayable;
using Utils::Extensions::AnimatorSnapshot;
using Utils::Extensions::AnimatorStateNames;
using CallLog = std::vector<std::string>;

// Empty on purpose: the link needs a component type to point to, and the tests compare just its
// address.
class Runner final : public engine::Component {};

/// Logs "<tag> <callback>" for the plain forms, checking that the forms with the playable follow.
class LinkProbe final : public SceneLinkedSMB<Runner> {
 public:
  static void Describe(engine::TypeBuilder<LinkProbe>& t) {
    t.Field<&LinkProbe::tag>("tag");
    t.Field<&LinkProbe::log>("log");
  }

  void OnStart(Animator&) override { Write("start"); }
  void OnSLStateEnter(Animator&, const AnimatorStateInfo&, int) override { Write("enter"); }
  void OnSLTransitionToStateUpdate(Animator&, const AnimatorStateInfo&, int) override { Write("transition-to"); }
  void OnSLStatePostEnter(Animator&, const AnimatorStateInfo&, int) override { Write("post-enter"); }
  void OnSLStateNoTransitionUpdate(Animator&, const AnimatorStateInfo&, int) override { Write("no-transition"); }
  void OnSLStatePreExit(Animator&, const AnimatorStateInfo&, int) override { Write("pre-exit"); }
  void OnSLTransitionFromStateUpdate(Animator&, const AnimatorStateInfo&, int) override { Write("transition-from"); }
  void OnSLStateExit(Animator&, const AnimatorStateInfo&, int) override { Write("exit"); }

  // The forms with the playable do not log. They check that their plain form ran just before, so a
  // step appears once in the log although two callbacks run for it.
  void OnSLStateEnter(Animator&, const AnimatorStateInfo&, int, const ControllerPlayable&) override { Paired("enter"); }
  void OnSLTransitionToStateUpdate(Animator&, const AnimatorStateInfo&, int, const ControllerPlayable&) override {
    Paired("transition-to");
  }
  void OnSLStatePostEnter(Animator&, const AnimatorStateInfo&, int, const ControllerPlayable&) override {
    Paired("post-enter");
  }
  void OnSLStateNoTransitionUpdate(Animator&, const AnimatorStateInfo&, int, const ControllerPlayable&) override {
    Paired("no-transition");
  }
  void OnSLStatePreExit(Animator&, const AnimatorStateInfo&, int, const ControllerPlayable&) override {
    Paired("pre-exit");
  }
  void OnSLTransitionFromStateUpdate(Animator&, const AnimatorStateInfo&, int, const ControllerPlayable&) override {
    Paired("transition-from");
  }
  void OnSLStateExit(Animator&, const AnimatorStateInfo&, int, const ControllerPlayable&) override { Paired("exit"); }

  const Runner* Linked() const { return m_LinkedComponent.Get(); }

  std::string tag;
  std::shared_ptr<CallLog> log;

 private:
  // Remembers the callback for Paired() and logs it under the state's tag, such as "Idle enter".
  void Write(const char* callback) {
    pending = callback;
    if (log) log->push_back(tag + " " + callback);
  }
  // Clearing the name afterwards means a second playable form without a new plain one fails too,
  // since an empty string matches no callback name.
  void Paired(const char* callback) {
    EXPECT_EQ(pending, callback) << "the form with the playable follows the plain one";
    pending.clear();
  }
  std::string pending;
};

engine::AnimatorParameter Parameter(std::string name, AnimatorParameterType type) {
  engine::AnimatorParameter p;
  p.name = std::move(name);
  p.type = type;
  return p;
}

engine::AnimatorState State(std::string name, std::vector<engine::AnimatorTransition> transitions = {}) {
  engine::AnimatorState s;
  s.name = std::move(name);
  s.transitions = std::move(transitions);
  return s;
}

class AnimatorLinks : public ::testing::Test {
 protected:
  AnimatorLinks() {
    engine::Registry().Add<LinkProbe>();
    // Allows steps of up to a second, so the 0.25 s frames reach the animators whole and the
    // transition timing below holds.
    runtime.GetClock().SetMaximumDeltaTime(1.0f);
  }

  // Base: Idle --go (0.5 s)--> Walk; Upper: Rest, Wave. Parameters of every kind.
  std::shared_ptr<engine::AnimatorController> Character(bool probed = true) {
    // The trigger "go" is the one condition, so Idle stays current until a test sets it. At 0.25 s
    // a frame the 0.5 s blend spans more than one frame, which lets the tests see the callbacks in
    // the middle of a transition.
    engine::AnimatorTransition go;
    go.destination = "Walk";
    go.conditions = {{"go"}};
    go.duration = 0.5f;
    engine::AnimatorLayer base;
    base.name = "Base";
    base.states = {State("Idle", {go}), State("Walk")};
    engine::AnimatorLayer upper;
    upper.name = "Upper";
    upper.states = {State("Rest"), State("Wave")};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {
        Parameter("speed", AnimatorParameterType::Float), Parameter("style", AnimatorParameterType::Int),
        Parameter("walking", AnimatorParameterType::Bool), Parameter("go", AnimatorParameterType::Trigger)};
    controller->layers = {base, upper};
    // Each state gets a probe of its own, tagged with the state's name, and all of them share the
    // fixture's log. Its order is therefore the order of calls across layers, and across models
    // too.
    if (probed) {
      for (auto& layer : controller->layers) {
        for (auto& state : layer.states) {
          auto probe = std::make_shared<LinkProbe>();
          probe->tag = state.name;
          probe->log = log;
          state.behaviours.push_back(probe);
        }
      }
    }
    return controller;
  }

  // Builds a new controller for each model, so probes are not shared between animators. The replay
  // tests pass false, as they look at states and parameters and not at callbacks.
  Animator& Model(const std::string& name, bool probed = true) {
    Animator& animator = runtime.CreateObject(name).AddComponent<Animator>();
    animator.SetController(Character(probed));
    return animator;
  }

  /// The table recorded with the model: every state of both layers.
  static std::vector<AnimatorStateNames::LayerData> Table() {
    using StateData = AnimatorStateNames::StateData;
    // The number is the layer index. Each state pairs its hash with its name, because a snapshot
    // carries hashes and the replay needs this table to resolve them.
    return {{0, {StateData{engine::NameHash("Idle"), "Idle"}, StateData{engine::NameHash("Walk"), "Walk"}}},
            {1, {StateData{engine::NameHash("Rest"), "Rest"}, StateData{engine::NameHash("Wave"), "Wave"}}}};
  }

  // Returns the entries so far and leaves the log empty. It swaps the contents and not the
  // pointer, so the probes go on writing to the same vector.
  CallLog TakeLog() { return std::exchange(*log, {}); }

  engine::Runtime runtime;
  std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
};

TEST_F(AnimatorLinks, ATransitionReportsEachStepOfBothStates) {
  Animator& animator = Model("model");
  // One row per frame. Idle reports transition-from on frames 4 and 5 and exits on frame 6, 0.5 s
  // after the transition began. Walk enters on frame 4, before Idle's pre-exit, and reports
  // transition-to on frame 5 only. The upper layer has no transition, so Rest keeps reporting
  // no-transition throughout.
  const std::vector<CallLog> frames = {
      {"Idle enter", "Rest enter"},
      {"Idle post-enter", "Rest post-enter"},
      {"Idle no-transition", "Rest no-transition"},
      {"Walk enter", "Idle pre-exit", "Idle transition-from", "Rest no-transition"},
      {"Idle transition-from", "Walk transition-to", "Rest no-transition"},
      {"Idle exit", "Walk post-enter", "Rest no-transition"},
      {"Walk no-transition", "Rest no-transition"},
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Index 3 is the fourth frame. The trigger is set before that frame runs, so its row already
    // shows Walk entering.
    if (i == 3) animator.SetTrigger("go");
    runtime.RunFrames(1, 0.25);
    EXPECT_EQ(TakeLog(), frames[i]) << "frame " << i + 1;
  }
}

TEST_F(AnimatorLinks, AnAnimatorOnAnInactiveObjectGetsNoUpdateCallbacks) {
  Animator& animator = Model("model");
  runtime.RunFrames(2, 0.25);
  // Drops the enter and post-enter entries of the first two frames, so that the final check sees
  // only what happens after the object is switched off.
  TakeLog();
  animator.Owner().SetActive(false);
  runtime.RunFrames(2, 0.25);  // not stepped
  animator.Advance(0.25f);     // stepped by hand: the behaviours still ignore it
  animator.SetTrigger("go");
  animator.Advance(0.25f);
  // The hand-made steps still move the state machine: the trigger starts the transition and Walk's
  // enter is reported. Idle's no-transition, pre-exit and transition-from, which an active object
  // would log, are absent.
  EXPECT_EQ(TakeLog(), (CallLog{"Walk enter"}));
}

TEST_F(AnimatorLinks, InitialiseBindsEveryBehaviourInOrderAndStartsIt) {
  Animator& animator = Model("model");
  Runner& runner = runtime.CreateObject("runner").AddComponent<Runner>();
  Animator& unbound = Model("unbound");
  SceneLinkedSMB<Runner>::Initialise(animator, runner);
  // Layers come in order, and states in order within each layer. The second model writes to the
  // same log, so four entries and not eight show that Initialise() left its probes alone.
  EXPECT_EQ(TakeLog(), (CallLog{"Idle start", "Walk start", "Rest start", "Wave start"}));
  for (LinkProbe* probe : animator.GetBehaviours<LinkProbe>()) EXPECT_EQ(probe->Linked(), &runner);
  for (LinkProbe* probe : unbound.GetBehaviours<LinkProbe>()) EXPECT_EQ(probe->Linked(), nullptr);
  runtime.RunFrames(1, 0.25);
  EXPECT_EQ(TakeLog(), (CallLog{"Idle enter", "Rest enter", "Idle enter", "Rest enter"}));  // unbound ones run too
  runtime.Destroy(runner);
  EXPECT_EQ(animator.GetBehaviours<LinkProbe>()[0]->Linked(), nullptr);  // a dead runner reads as none
}

TEST_F(AnimatorLinks, ASnapshotListsTriggersWithoutAValueAndTheReplaySkipsThem) {
  Animator& source = Model("old", false);
  AnimatorStateNames& names = source.Owner().AddComponent<AnimatorStateNames>();
  names.layersData = Table();
  source.SetFloat("speed", 1.5f);
  source.SetInteger("style", 3);
  source.SetBool("walking", true);
  source.Play("Wave", 1);
  runtime.RunFrames(1, 0.25);
  // Set after the frame, so that the trigger is still waiting when the snapshot is taken. A frame
  // in between would use it to start the transition from Idle to Walk.
  source.SetTrigger("go");

  const AnimatorSnapshot snapshot = names.FetchDataFromAnimator();
  ASSERT_EQ(snapshot.parameters.size(), 4u);
  // Parameters keep the controller's order, in which "go" is the fourth.
  EXPECT_EQ(snapshot.parameters[3].name, "go");
  EXPECT_EQ(snapshot.values.at("speed"), AnimatorSnapshot::ParameterValue(1.5f));
  EXPECT_EQ(snapshot.values.at("style"), AnimatorSnapshot::ParameterValue(3));
  EXPECT_EQ(snapshot.values.at("walking"), AnimatorSnapshot::ParameterValue(true));
  // A trigger keeps its key but holds an empty value, so "present without a value" differs from
  // "unknown parameter".
  ASSERT_TRUE(snapshot.values.contains("go"));
  EXPECT_FALSE(snapshot.values.at("go").has_value());
  // One hash per layer, placed by layer index: Idle for layer 0 and the played Wave for layer 1.
  EXPECT_EQ(snapshot.stateHashes, (std::vector<int>{engine::NameHash("Idle"), engine::NameHash("Wave")}));

  Animator& dest = Model("new", false);
  AnimatorStateNames& destNames = dest.Owner().AddComponent<AnimatorStateNames>();
  destNames.layersData = Table();
  engine::StartRoutine(destNames, destNames.SynchronizeAnimator(snapshot, dest));
  runtime.RunFrames(1, 0.25);
  EXPECT_FLOAT_EQ(dest.GetFloat("speed"), 1.5f);
  EXPECT_EQ(dest.GetInteger("style"), 3);
  EXPECT_TRUE(dest.GetBool("walking"));
  // The source's trigger was pending, but replaying it would send the copy off to Walk. It must
  // stay unset.
  EXPECT_FALSE(dest.GetBool("go"));
  EXPECT_TRUE(dest.GetCurrentAnimatorStateInfo(1).IsName("Wave"));
}

// A table with a gap, and the single warning that gap should cause.
struct ReplayCase {
  const char* name;
  std::vector<AnimatorStateNames::LayerData> table;
  const char* warning;
};

TEST_F(AnimatorLinks, AReplayWarnsAboutWhatTheTableLacksAndRestoresTheRest) {
  using StateData = AnimatorStateNames::StateData;
  // Both tables know Walk on layer 0, and neither can resolve Wave on layer 1. The first has the
  // layer without that state, the second has no such layer at all.
  const ReplayCase cases[] = {
      {"state missing from the second layer",
       {{0, {StateData{engine::NameHash("Walk"), "Walk"}}}, {1, {StateData{engine::NameHash("Rest"), "Rest"}}}},
       "Cannot find animator state from hash"},
      {"no table for the second layer",
       {{0, {StateData{engine::NameHash("Walk"), "Walk"}}}},
       "Cannot find layer with index 1"},
  };
  for (const ReplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Warnings are counted below, so those of the previous case must be gone first.
    test_support::ClearLog();
    AnimatorSnapshot snapshot;
    snapshot.parameters = {Parameter("style", AnimatorParameterType::Int)};
    snapshot.values["style"] = 7;
    // Position is the layer index: Walk for layer 0, Wave for layer 1.
    snapshot.stateHashes = {engine::NameHash("Walk"), engine::NameHash("Wave")};
    Animator& dest = Model(c.name, false);
    AnimatorStateNames& names = dest.Owner().AddComponent<AnimatorStateNames>();
    names.layersData = c.table;
    engine::StartRoutine(names, names.SynchronizeAnimator(snapshot, dest));
    runtime.RunFrames(1, 0.25);
    EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, c.warning), 1);
    // Counts warnings of any text, so together with the line above it rules out a second,
    // different complaint.
    EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(dest.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // The layer that could not be restored stays in Rest, while layer 0 and the parameter are
    // still set.
    EXPECT_TRUE(dest.GetCurrentAnimatorStateInfo(1).IsName("Rest"));
    EXPECT_EQ(dest.GetInteger("style"), 7);
  }
}

TEST_F(AnimatorLinks, AReplaySkipsAValueOfAnotherKindAndSetsTheRest) {
  AnimatorSnapshot snapshot;
  // The mismatched parameter comes first, so a replay that stopped at it would never set "speed"
  // and would fail the last check.
  snapshot.parameters = {Parameter("style", AnimatorParameterType::Int),
                         Parameter("speed", AnimatorParameterType::Float)};
  snapshot.values["style"] = 2.5f;  // not an int: a snapshot edited by hand
  snapshot.values["speed"] = 4.0f;
  Animator& dest = Model("new", false);
  AnimatorStateNames& names = dest.Owner().AddComponent<AnimatorStateNames>();
  engine::StartRoutine(names, names.SynchronizeAnimator(snapshot, dest));
  // No frame has run since the start, so the values are applied in the routine's first step. The
  // result is the untouched 0 and not a 2 cut from 2.5.
  EXPECT_EQ(dest.GetInteger("style"), 0);
  EXPECT_FLOAT_EQ(dest.GetFloat("speed"), 4.0f);
}

TEST_F(AnimatorLinks, TheReplayRoutineEndsOneFrameAfterItStarted) {
  Animator& source = Model("old", false);
  AnimatorStateNames& names = source.Owner().AddComponent<AnimatorStateNames>();
  names.layersData = Table();
  Animator& dest = Model("new", false);
  runtime.RunFrames(1, 0.25);
  // This form takes no snapshot, just the destination; the component it is called on sits on the
  // source's object.
  const engine::RoutineHandle replay = engine::StartRoutine(names, names.SynchronizeAnimator(dest));
  // Starting the routine runs it up to its first wait, so it is still alive here and ends during
  // the next frame.
  EXPECT_TRUE(engine::IsRoutineRunning(names, replay));
  runtime.RunFrames(1, 0.25);
  EXPECT_FALSE(engine::IsRoutineRunning(names, replay));
  EXPECT_TRUE(dest.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// A missing animator gives a warning and an empty snapshot, so a caller gets a value it can read
// in either case.
TEST_F(AnimatorLinks, ASnapshotOfAnObjectWithoutAnAnimatorIsEmpty) {
  AnimatorStateNames& names = runtime.CreateObject("bare").AddComponent<AnimatorStateNames>();
  const AnimatorSnapshot snapshot = names.FetchDataFromAnimator();
  EXPECT_TRUE(snapshot.parameters.empty());
  EXPECT_TRUE(snapshot.stateHashes.empty());
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "has no animator"));
}

}  // namespace
