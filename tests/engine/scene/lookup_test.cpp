/*
 * Checks how a runtime finds its objects, components and services, and what a scene load keeps and
 * drops. The tests build small object trees by hand and then query or load, so the results depend
 * on creation order, on nesting and on the scene an object sits in. Loading goes through a source
 * callback set on the runtime, which fills the new scene and returns false for a name it does not
 * know.
 */
#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Runtime;
using engine::SceneObject;

struct Marker : engine::Component {};
struct SpecialMarker : Marker {};

// The active scene comes first, parents before their children and components in the order they
// were added. "kept" was created first but is listed last, because marking it persistent took it
// out of that scene. The seven found with `true` are the five names plus the components on
// "hidden" and "disabled".
TEST(LookupTest, FindAllFollowsTheDocumentedOrder) {
  Runtime runtime;
  SceneObject& kept = runtime.CreateObject("kept");
  kept.AddComponent<Marker>().SetName("kept");
  runtime.MarkPersistent(kept);
  SceneObject& a = runtime.CreateObject("a");
  a.AddComponent<Marker>().SetName("a1");
  a.AddComponent<SpecialMarker>().SetName("a2");
  runtime.CreateChild(a, "a-child").AddComponent<Marker>().SetName("a-child");
  runtime.CreateObject("b").AddComponent<Marker>().SetName("b");
  SceneObject& hidden = runtime.CreateObject("hidden");
  hidden.AddComponent<Marker>().SetName("hidden");
  hidden.SetActive(false);
  runtime.CreateObject("disabled").AddComponent<Marker>().SetEnabled(false);
  runtime.CreateObject("template", &runtime.Templates()).AddComponent<Marker>();

  std::vector<std::string> names;
  for (Marker* m : runtime.FindAll<Marker>()) names.push_back(m->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"a1", "a2", "a-child", "b", "kept"}));
  EXPECT_EQ(runtime.FindAll<SpecialMarker>().size(), 1u);
  EXPECT_EQ(runtime.FindAll<Marker>(true).size(), 7u);  // inactive and disabled too, never templates
  EXPECT_EQ(runtime.FindFirst<Marker>()->Name(), "a1");
}

TEST(LookupTest, SceneLoadKeepsOnlyThePersistentScene) {
  Runtime runtime;
  int loads = 0;
  runtime.SetSceneSource([&](Runtime& r, engine::Scene& into, const std::string& name) {
    ++loads;
    if (name != "Main") return false;
    r.CreateObject("from-main", &into);
    return true;
  });
  SceneObject& kept = runtime.CreateObject("kept");
  runtime.MarkPersistent(kept);
  engine::Ref<SceneObject> dropped(runtime.CreateObject("dropped"));
  runtime.LoadScene("Main");
  EXPECT_FALSE(dropped);
  EXPECT_NE(runtime.FindObject("from-main"), nullptr);
  EXPECT_NE(runtime.FindObject("kept"), nullptr);
  EXPECT_EQ(runtime.ActiveScene().Name(), "Main");

  test_support::ExpectErrorLog("Scene \"Nowhere\" could not be loaded");
  runtime.LoadScene("Nowhere");
  // The failed load reached the source too, so it counts, and "kept" has to outlive it as well.
  EXPECT_EQ(loads, 2);
  EXPECT_NE(runtime.FindObject("kept"), nullptr);
}

TEST(LookupTest, SceneLoadAskedDuringAFrameHappensAtItsEnd) {
  Runtime runtime;
  runtime.SetSceneSource([](Runtime&, engine::Scene&, const std::string&) { return true; });
  struct Loader : engine::Component {
    bool asked = false;
    void Update() override {
      if (asked) return;
      asked = true;
      // A load asked for inside Update is left pending, so the object running this code is not
      // torn down under it; it is done by the time Frame returns.
      GetRuntime().LoadScene("Next");
      EXPECT_TRUE(GetRuntime().SceneLoadPending());
    }
  };
  SceneObject& o = runtime.CreateObject("loader");
  runtime.MarkPersistent(o);
  o.AddComponent<Loader>();
  runtime.Frame(0.01);
  EXPECT_FALSE(runtime.SceneLoadPending());
  EXPECT_EQ(runtime.ActiveScene().Name(), "Next");
}

struct Counter : engine::RuntimeService {
  explicit Counter(Runtime&) { ++built; }
  static inline int built = 0;
};

TEST(LookupTest, ServicesAreBuiltOnceOnFirstUse) {
  Runtime runtime;
  // The count is static and outlives a runtime, so it is cleared before it is checked.
  Counter::built = 0;
  EXPECT_EQ(runtime.FindService<Counter>(), nullptr);
  Counter& a = runtime.Service<Counter>();
  Counter& b = runtime.Service<Counter>();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(Counter::built, 1);
}

TEST(LookupTest, CurrentRuntimeIsTheNewestLiveOne) {
  Runtime outer;
  EXPECT_EQ(Runtime::Current(), &outer);
  {
    Runtime inner;
    EXPECT_EQ(Runtime::Current(), &inner);
  }
  EXPECT_EQ(Runtime::Current(), &outer);
}

}  // namespace
