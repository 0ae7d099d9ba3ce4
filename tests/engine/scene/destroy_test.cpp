/*
 * Follows destruction from the request to the hooks. Destroy turns refs to the object, its
 * children and its components empty at once, but OnDisable and OnDestroy run at the end of the
 * frame, in passes that also take in what those hooks destroy. The tests record hook names in a
 * log and compare their order or count; destroying from inside Update, from OnDestroy and by
 * runtime teardown is covered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/scene/runtime.h"
#include "tests/support/hook_probe.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Ref;
using engine::Runtime;
using engine::SceneObject;
using test_support::AddProbe;
using test_support::HookLog;
using test_support::HookProbe;
using Log = std::vector<std::string>;

struct DestroyTest : testing::Test {
  HookLog log;  // outlives the runtime, whose teardown still logs
  Runtime runtime;
};

TEST_F(DestroyTest, RefsReadNoneAtOnceAndHooksRunAtTheEndOfTheFrame) {
  SceneObject& parent = runtime.CreateObject("p");
  SceneObject& child = runtime.CreateChild(parent, "c");
  HookProbe& probe = AddProbe(parent, log);
  AddProbe(child, log);
  runtime.Frame(0.01);
  log.clear();
  Ref<SceneObject> parentRef(parent), childRef(child);
  Ref<HookProbe> probeRef(probe);
  probe.onUpdate = [&](HookProbe&) {
    runtime.Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    log.push_back("destroy requested");
  };
  runtime.Frame(0.01);
  // Destroyed in p.Update, both objects miss LateUpdate and c never reaches its Update; the
  // disable hooks of the whole tree come before the first OnDestroy.
  EXPECT_EQ(log, (Log{"p.FixedUpdate", "c.FixedUpdate", "p.Update", "destroy requested", "p.OnDisable", "c.OnDisable",
                      "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_TRUE(runtime.ActiveScene().Roots().empty());
}

TEST_F(DestroyTest, DoubleDestroyAndDestroyOfAChildAfterItsParentAreHarmless) {
  SceneObject& parent = runtime.CreateObject("p");
  SceneObject& child = runtime.CreateChild(parent, "c");
  AddProbe(child, log);
  runtime.Destroy(child);
  runtime.Destroy(parent);
  // Passing the references again works because both objects go on existing until the end of the
  // frame.
  runtime.Destroy(parent);
  runtime.Destroy(child);
  runtime.Frame(0.01);
  EXPECT_EQ(std::count(log.begin(), log.end(), "c.OnDestroy"), 1);
}

TEST_F(DestroyTest, ShuffledDestroysFromInsideUpdate) {
  constexpr int kCount = 40;
  std::vector<Ref<SceneObject>> objects;
  std::vector<HookProbe*> probes;
  for (int i = 0; i < kCount; ++i) {
    SceneObject& o = runtime.CreateObject("o" + std::to_string(i));
    // Every third object nests under the previous one, so trees die with their roots.
    if (i % 3 == 2) o.GetTransform().SetParent(&objects.back()->GetTransform());
    // Added after the parenting step, so back() there is still the previous object: o2 goes under
    // o1, o5 under o4.
    objects.emplace_back(o);
    probes.push_back(&AddProbe(o, log));
  }
  runtime.Frame(0.01);
  std::vector<int> order(kCount);
  for (int i = 0; i < kCount; ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), std::mt19937(42));
  // The first probe destroys everyone, itself included, in shuffled order.
  probes[0]->onUpdate = [&](HookProbe&) {
    for (int i : order) {
      // A child dies with its parent, so its ref may already be empty when its turn comes; the
      // check keeps an empty ref from being dereferenced.
      if (objects[i]) runtime.Destroy(*objects[i]);
    }
  };
  log.clear();
  runtime.Frame(0.01);
  for (const auto& ref : objects) EXPECT_FALSE(ref);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.ends_with(".OnDestroy"); }),
            kCount);
  // Just o0 gets its Update: the others are destroyed before their turn.
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.ends_with(".Update"); }), 1);
}

TEST_F(DestroyTest, DestroyHooksThatDestroyMoreRunInLaterPasses) {
  SceneObject& a = runtime.CreateObject("a");
  SceneObject& b = runtime.CreateObject("b");
  HookProbe& pa = AddProbe(a, log);
  AddProbe(b, log);
  pa.onDestroy = [&](HookProbe&) { runtime.Destroy(b); };
  runtime.Destroy(a);
  runtime.Frame(0.01);
  // b lives through this frame; a's OnDestroy queues it for the next destroy pass of the same frame.
  EXPECT_EQ(log, (Log{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.LateUpdate",
                      "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
}

// Each destroyed object spawns and destroys a new one while `chaining` holds.
void Respawn(Runtime& runtime, std::shared_ptr<bool> chaining) {
  // Destroy hooks also run during runtime teardown, so the chain needs a switch. The flag is
  // shared because the hooks outlive the test body that made it.
  if (!*chaining) return;
  SceneObject& next = runtime.CreateObject("next");
  next.AddComponent<HookProbe>().onDestroy = [&runtime, chaining](HookProbe&) { Respawn(runtime, chaining); };
  runtime.Destroy(next);
}

TEST_F(DestroyTest, EndlessDestroyChainsAreBoundedAndLogged) {
  auto chaining = std::make_shared<bool>(true);
  SceneObject& first = runtime.CreateObject("first");
  first.AddComponent<HookProbe>().onDestroy = [this, chaining](HookProbe&) { Respawn(runtime, chaining); };
  runtime.Destroy(first);
  test_support::ExpectErrorLog("Destroy passes stopped");
  runtime.Frame(0.01);
  EXPECT_FALSE(runtime.ActiveScene().Roots().empty());  // the last one waits for the next frame
  *chaining = false;
}

TEST_F(DestroyTest, DestroyingOneComponentKeepsItsObject) {
  SceneObject& o = runtime.CreateObject("o");
  HookProbe& probe = AddProbe(o, log);
  Ref<HookProbe> ref(probe);
  runtime.Destroy(probe);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o.GetComponent<HookProbe>(), nullptr);  // dead components are not found
  runtime.Frame(0.01);
  EXPECT_TRUE(o.Components().empty());
  // No Start, as the component is destroyed before the first frame.
  EXPECT_EQ(log, (Log{"o.Awake", "o.OnEnable", "o.OnDisable", "o.OnDestroy"}));
}

TEST_F(DestroyTest, ARecycledAddressDoesNotReviveAStaleRef) {
  Ref<SceneObject> stale(runtime.CreateObject("old"));
  runtime.Destroy(*stale);
  runtime.Frame(0.01);
  // Fifty allocations make it likely that the old address is used again; the ref must still tell
  // the objects apart.
  for (int i = 0; i < 50; ++i) runtime.CreateObject("new");
  EXPECT_FALSE(stale);
  EXPECT_EQ(stale.Get(), nullptr);
}

TEST_F(DestroyTest, RuntimeTeardownRunsDisableAndDestroyHooks) {
  HookLog teardown;
  {
    // Declared after the log, so the log is still alive when the hooks write to it at the closing
    // brace.
    Runtime scoped;
    AddProbe(scoped.CreateObject("x"), teardown);
  }
  EXPECT_EQ(teardown, (Log{"x.Awake", "x.OnEnable", "x.OnDisable", "x.OnDestroy"}));
}

}  // namespace
