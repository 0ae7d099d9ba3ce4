/*
 * Checks the order in which a runtime calls component hooks, and which changes of state trigger
 * them. Probes write "name.Hook" to a log, which the tests compare with the expected sequence
 * after creating, switching, reparenting or running frames. Awake and OnEnable happen inside the
 * call that makes an object active, while Start, FixedUpdate, Update and LateUpdate belong to a
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "tests/support/hook_probe.h"

namespace {

using engine::Runtime;
using engine::SceneObject;
using test_support::AddProbe;
using test_support::HookLog;
using test_support::HookProbe;
using Log = std::vector<std::string>;

struct LifecycleTest : testing::Test {
  HookLog log;  // outlives the runtime, whose teardown still logs
  Runtime runtime;
};

TEST_F(LifecycleTest, FirstFramesCallHooksInFrameOrder) {
  SceneObject& a = runtime.CreateObject("a");
  AddProbe(a, log);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable"}));
  log.clear();
  // With the fixed step as long as a frame, the second frame holds one, so FixedUpdate can be seen
  // coming before Update.
  runtime.GetClock().SetFixedDeltaTime(1.0f / 60.0f);
  runtime.Frame(1.0 / 60.0);
  // Start waits for the start pass, after the fixed steps: FixedUpdate is held back until then.
  EXPECT_EQ(log, (Log{"a.Start", "a.Update", "a.LateUpdate"}));
  log.clear();
  runtime.Frame(1.0 / 60.0);
  EXPECT_EQ(log, (Log{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationTable) {
  struct Case {
    const char* name;
    std::function<void(Runtime&, HookLog&)> act;
    Log expected;
  };
  const std::vector<Case> cases = {
      {"inactive object: nothing until activated",
       [](Runtime& r, HookLog& l) {
         SceneObject& o = r.CreateObject("o");
         o.SetActive(false);
         AddProbe(o, l);
         // The marker splits the log: what stands before it came from the setup, what follows from
         // the switch.
         l.push_back("--");
         o.SetActive(true);
       },
       {"--", "o.Awake", "o.OnEnable"}},
      {"disabled component: Awake runs, OnEnable waits",
       [](Runtime& r, HookLog& l) {
         SceneObject& o = r.CreateObject("o");
         o.SetActive(false);
         HookProbe& p = AddProbe(o, l);
         // Awake needs only an active object, while OnEnable also needs the component itself to be
         // enabled, so switching the object on brings just the first.
         p.SetEnabled(false);
         o.SetActive(true);
         l.push_back("--");
         p.SetEnabled(true);
       },
       {"o.Awake", "--", "o.OnEnable"}},
      {"deactivating a parent disables the tree, parent first",
       [](Runtime& r, HookLog& l) {
         SceneObject& parent = r.CreateObject("p");
         SceneObject& child = r.CreateChild(parent, "c");
         AddProbe(parent, l);
         AddProbe(child, l);
         // Drops the Awake and OnEnable entries of the setup. Neither object logs a second Awake
         // when switched back on.
         l.clear();
         parent.SetActive(false);
         parent.SetActive(true);
       },
       {"p.OnDisable", "c.OnDisable", "p.OnEnable", "c.OnEnable"}},
      {"an inactive child stays asleep when its parent activates",
       [](Runtime& r, HookLog& l) {
         SceneObject& parent = r.CreateObject("p");
         parent.SetActive(false);
         SceneObject& child = r.CreateChild(parent, "c");
         child.SetActive(false);
         AddProbe(parent, l);
         AddProbe(child, l);
         parent.SetActive(true);
       },
       {"p.Awake", "p.OnEnable"}},
      {"reparenting under an inactive parent disables",
       [](Runtime& r, HookLog& l) {
         SceneObject& hidden = r.CreateObject("hidden");
         hidden.SetActive(false);
         SceneObject& o = r.CreateObject("o");
         AddProbe(o, l);
         l.clear();
         o.GetTransform().SetParent(&hidden.GetTransform());
         EXPECT_FALSE(o.ActiveInHierarchy());
         // Only the state in the hierarchy changes; the object's own flag stays on although its
         // new parent is inactive.
         EXPECT_TRUE(o.ActiveSelf());
       },
       {"o.OnDisable"}},
  };
  for (const Case& c : cases) {
    // Declared before the runtime so that it is destroyed after it, since teardown still logs. The
    // comparison runs before that, so teardown entries do not count.
    HookLog caseLog;
    Runtime caseRuntime;
    c.act(caseRuntime, caseLog);
    EXPECT_EQ(caseLog, c.expected) << c.name;
  }
}

TEST_F(LifecycleTest, ComponentEnabledDuringUpdateStartsNextFrame) {
  SceneObject& a = runtime.CreateObject("a");
  SceneObject& b = runtime.CreateObject("b");
  b.SetActive(false);
  HookProbe& probe = AddProbe(a, log);
  AddProbe(b, log);
  // Waking b from within a's Update runs b's Awake and OnEnable at once, between a.Update and
  // a.LateUpdate. The start pass of that frame is already over, so b gets no Start, Update or
  // LateUpdate until the next one.
  probe.onUpdate = [&](HookProbe&) {
    if (!b.ActiveSelf()) b.SetActive(true);
  };
  runtime.Frame(0.01);
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  log.clear();
  runtime.Frame(0.01);
  // The second frame holds the first fixed step: b has not started yet, so only a gets it.
  EXPECT_EQ(log, (Log{"a.FixedUpdate", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, StartRunsOnceAcrossDisableAndEnable) {
  SceneObject& a = runtime.CreateObject("a");
  HookProbe& probe = AddProbe(a, log);
  // The first frame passes while the probe is disabled, the second while it is enabled, and the
  // third after it was switched off and on again. Over all three, Start is logged once.
  probe.SetEnabled(false);
  runtime.Frame(0.01);
  probe.SetEnabled(true);
  runtime.Frame(0.01);
  probe.SetEnabled(false);
  probe.SetEnabled(true);
  runtime.Frame(0.01);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a.Start"), 1);
}

TEST_F(LifecycleTest, OnlyOverriddenHooksAreListed) {
  struct UpdateOnly : engine::Component {
    int updates = 0;
    void Update() override { ++updates; }
  };
  const auto& type = engine::TypeOf<UpdateOnly>();
  // The component overrides one hook, so the whole mask has to equal that one flag. The three
  // updates in three frames show that it starts and updates within its first frame.
  EXPECT_EQ(type.Hooks(), engine::kHookUpdate);
  UpdateOnly& u = runtime.CreateObject("u").AddComponent<UpdateOnly>();
  runtime.RunFrames(3);
  EXPECT_EQ(u.updates, 3);
}

TEST_F(LifecycleTest, ApplicationMessagesReachEnabledComponentsOfActiveObjects) {
  struct Listener : engine::Component {
    std::vector<std::string>* out = nullptr;
    void OnApplicationPause(bool p) override { out->push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { out->push_back("quit"); }
  };
  std::vector<std::string> out;
  runtime.CreateObject("on").AddComponent<Listener>().out = &out;
  auto& off = runtime.CreateObject("off").AddComponent<Listener>();
  // The pointer is set even on the disabled listener, so a message that reached it by mistake
  // would show up in the list.
  off.out = &out;
  off.SetEnabled(false);
  runtime.SendApplicationPause(true);
  runtime.SendApplicationQuit();
  // The second request is sent on purpose: "quit" is expected once, so a repeat is not passed on.
  runtime.SendApplicationQuit();
  EXPECT_EQ(out, (std::vector<std::string>{"pause", "quit"}));
}

}  // namespace

namespace {

struct ChildCounter : engine::Component {
  std::size_t childrenSeenInAwake = 0;
  void Awake() override {
    std::vector<test_support::HookProbe*> found;
    // Fills the list with the probes found below the owner at this moment, while the owner is
    // still waking.
    Owner().GetComponentsInChildren<test_support::HookProbe>(found);
    childrenSeenInAwake = found.size();
  }
};

TEST(LifecycleActivationTest, AParentsAwakeSeesItsActiveChildren) {
  Runtime runtime;
  SceneObject& parent = runtime.CreateObject("p");
  // Switching the parent off first holds back its Awake until both children exist. If it were
  // active, AddComponent would wake the counter at once and it would find no children.
  parent.SetActive(false);
  ChildCounter& counter = parent.AddComponent<ChildCounter>();
  runtime.CreateChild(parent, "a").AddComponent<HookProbe>();
  SceneObject& hidden = runtime.CreateChild(parent, "hidden");
  hidden.SetActive(false);
  hidden.AddComponent<HookProbe>();
  parent.SetActive(true);
  EXPECT_EQ(counter.childrenSeenInAwake, 1u);  // the inactive child stays out
}

}  // namespace
