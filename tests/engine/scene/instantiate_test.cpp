/*
 * Checks what a clone takes over from its original and when its creation hooks run. Originals are
 * mostly built under the runtime's templates, where objects stay inactive and so do not wake, and
 * Instantiate then makes a live copy. Described fields are copied, references within the copied
 * tree are redirected to the copies, and Awake sees the finished values. Later tests cover
 * placement, cloning through a component and inactive clones.
 */
#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "tests/support/hook_probe.h"

namespace {

using engine::Ref;
using engine::Runtime;
using engine::SceneObject;

struct Mover : engine::Component {
  // Cloning copies the fields listed here. One left out, such as notDescribed, starts from its
  // default in the clone, so a new field that should be copied has to be added.
  static void Describe(engine::TypeBuilder<Mover>& t) {
    t.Field<&Mover::speed>("speed").Range(0, 100);
    t.Field<&Mover::target>("target");
    t.Field<&Mover::partner>("partner");
    t.Field<&Mover::waypoints>("waypoints");
  }
  float speed = 1.0f;
  Ref<SceneObject> target;
  Ref<Mover> partner;
  std::vector<Ref<SceneObject>> waypoints;
  int notDescribed = 0;
  // Stays at -1 until Awake runs, so it tells both whether the component woke and which speed it
  // found then.
  int awakeSeenSpeed = -1;
  void Awake() override { awakeSeenSpeed = static_cast<int>(speed); }
};

struct InstantiateTest : testing::Test {
  Runtime runtime;
};

TEST_F(InstantiateTest, ClonesTreeFieldsAndRemapsInternalReferences) {
  SceneObject& outside = runtime.CreateObject("outside");
  // Being under the templates keeps root out of the active hierarchy, so fields can be filled in
  // before anything wakes.
  SceneObject& root = runtime.CreateObject("root", &runtime.Templates());
  SceneObject& arm = runtime.CreateChild(root, "arm");
  arm.SetLayer(5);
  arm.AddTag("limb");
  arm.GetTransform().SetLocalPosition({1, 2, 3});
  Mover& rootMover = root.AddComponent<Mover>();
  Mover& armMover = arm.AddComponent<Mover>();
  rootMover.speed = 7;
  rootMover.target = Ref<SceneObject>(arm);
  rootMover.partner = Ref<Mover>(armMover);
  // One reference points into the tree and one out of it, to show that list elements are treated
  // one by one: the first is redirected to the cloned arm, the second kept.
  rootMover.waypoints = {Ref<SceneObject>(arm), Ref<SceneObject>(outside)};
  rootMover.notDescribed = 99;
  armMover.target = Ref<SceneObject>(outside);

  SceneObject& clone = runtime.Instantiate(root);
  ASSERT_EQ(clone.ChildCount(), 1u);
  SceneObject& cloneArm = clone.Child(0);
  Mover* m = clone.GetComponent<Mover>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->speed, 7);
  EXPECT_EQ(m->awakeSeenSpeed, 7);  // fields are in place before Awake
  EXPECT_EQ(m->target.Get(), &cloneArm);
  EXPECT_EQ(m->partner.Get(), cloneArm.GetComponent<Mover>());
  EXPECT_EQ(m->waypoints[0].Get(), &cloneArm);
  EXPECT_EQ(m->waypoints[1].Get(), &outside);  // outside the tree: kept
  EXPECT_EQ(m->notDescribed, 0);               // undescribed fields get their defaults
  EXPECT_EQ(cloneArm.GetComponent<Mover>()->target.Get(), &outside);
  EXPECT_EQ(cloneArm.Layer(), 5);
  EXPECT_TRUE(cloneArm.HasTag("limb"));
  EXPECT_EQ(cloneArm.GetTransform().LocalPosition(), engine::Vec3(1, 2, 3));
  EXPECT_TRUE(clone.ActiveInHierarchy());
  EXPECT_FALSE(root.ActiveInHierarchy());  // templates never wake
  EXPECT_EQ(rootMover.awakeSeenSpeed, -1);
}

// Logs to one shared sink, so clones (which do not copy undescribed fields) log too.
struct SinkProbe : engine::Component {
  // Shared by all probes, so a test has to point it at its own log before a probe can wake. The
  // hooks write through it without checking for null.
  static inline test_support::HookLog* sink = nullptr;
  void Awake() override { sink->push_back(Owner().Name() + ".Awake"); }
  void OnEnable() override { sink->push_back(Owner().Name() + ".OnEnable"); }
  void Start() override { sink->push_back(Owner().Name() + ".Start"); }
};

TEST_F(InstantiateTest, CreationHooksRunInsideTheCallParentFirstAndStartWaits) {
  test_support::HookLog log;
  SinkProbe::sink = &log;
  SceneObject& root = runtime.CreateObject("root", &runtime.Templates());
  root.AddComponent<SinkProbe>();
  runtime.CreateChild(root, "child").AddComponent<SinkProbe>();
  EXPECT_TRUE(log.empty());  // templates never wake
  runtime.Instantiate(root);
  // An object finishes both of its hooks before its child begins, instead of the whole tree waking
  // first and being enabled afterwards.
  EXPECT_EQ(log, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  log.clear();
  runtime.Frame(0.01);
  EXPECT_EQ(log, (std::vector<std::string>{"root.Start", "child.Start"}));
}

// A caller hands the clone what it is built for before its creation hooks run.
TEST_F(InstantiateTest, AnInactiveCloneWakesWhenSwitchedOnInTheSameOrder) {
  test_support::HookLog log;
  SinkProbe::sink = &log;
  SceneObject& root = runtime.CreateObject("root", &runtime.Templates());
  root.AddComponent<SinkProbe>();
  runtime.CreateChild(root, "child").AddComponent<SinkProbe>();
  // Holding the clone inactive gives the caller time to set it up; the hooks then run inside
  // SetActive instead of inside Instantiate.
  SceneObject& clone = runtime.Instantiate(root, {.active = false});
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(clone.ActiveSelf());
  clone.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  EXPECT_TRUE(root.ActiveSelf()) << "the original keeps its own flag";
}

TEST_F(InstantiateTest, PlacementOptions) {
  SceneObject& parent = runtime.CreateObject("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  SceneObject& original = runtime.CreateObject("orig");
  original.GetTransform().SetLocalPosition({1, 0, 0});

  // Without worldPose the local position (1, 0, 0) is kept and now counts from the parent at 10,
  // giving 11.
  SceneObject& keepLocal = runtime.Instantiate(original, {.parent = &parent});
  EXPECT_EQ(keepLocal.Parent(), &parent);
  EXPECT_EQ(keepLocal.GetTransform().Position(), engine::Vec3(11, 0, 0));

  // With worldPose the position is meant in world space, so the local one is worked back from the
  // parent: 0 - 10 = -10 on x.
  SceneObject& placed = runtime.Instantiate(original, {.parent = &parent, .worldPose = true, .position = {0, 5, 0}});
  EXPECT_NEAR(placed.GetTransform().Position().y, 5.0f, 1e-5f);
  EXPECT_NEAR(placed.GetTransform().LocalPosition().x, -10.0f, 1e-5f);
}

TEST_F(InstantiateTest, ComponentOverloadReturnsTheMatchingClone) {
  SceneObject& original = runtime.CreateObject("orig");
  original.AddComponent<Mover>().speed = 1;
  Mover& second = original.AddComponent<Mover>();
  second.speed = 2;
  // Two components of the same type sit on the object, so the speed of 2 shows that the copy of
  // the one passed in is returned, not the first found.
  Mover& clone = runtime.Instantiate(second);
  EXPECT_EQ(clone.speed, 2);
  EXPECT_NE(&clone.Owner(), &original);
}

TEST_F(InstantiateTest, InactiveOriginalGivesAnInactiveClone) {
  SceneObject& original = runtime.CreateObject("orig");
  Mover& mover = original.AddComponent<Mover>();
  mover.speed = 3;
  original.SetActive(false);
  SceneObject& clone = runtime.Instantiate(original);
  EXPECT_FALSE(clone.ActiveSelf());
  // The original woke when its component was added, with speed 1. That record is not described, so
  // the clone begins at -1, and its own Awake later sees the copied 3.
  EXPECT_EQ(clone.GetComponent<Mover>()->awakeSeenSpeed, -1);
  clone.SetActive(true);
  EXPECT_EQ(clone.GetComponent<Mover>()->awakeSeenSpeed, 3);
}

}  // namespace
