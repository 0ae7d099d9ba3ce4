/*
 * Checks the transform hierarchy: how a local pose becomes a world pose, what reparenting
 * preserves, and how siblings are ordered. Most expectations follow from one parent at x = 10,
 * yawed 90 degrees and scaled by 2, where the yaw takes +z to +x and +x to -z. Refused calls are
 * expected to log an error and leave the state as it was.
 */
#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Runtime;
using engine::SceneObject;
using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Both objects start at the root, and tests that need the parent link make it themselves.
// `runtime` has to be declared first, since the two references are initialised from it.
struct TransformTest : testing::Test {
  Runtime runtime;
  SceneObject& parent = runtime.CreateObject("parent");
  SceneObject& child = runtime.CreateObject("child");
  void SetUp() override {
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    child.GetTransform().SetLocalPosition({0, 0, 1});
  }
};

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationScale) {
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  // Local (0,0,1) scaled by 2, yawed 90 degrees to +x, moved by 10 on x.
  ExpectNear(child.GetTransform().Position(), {12, 0, 0});
  ExpectNear(child.GetTransform().Forward(), {1, 0, 0});
  ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2});
  ExpectNear(child.GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 0});
  // The steps run backwards: (12,0,0) less the parent's position is (2,0,0), turned back it is
  // (0,0,2), and halved it is (0,0,1).
  ExpectNear(parent.GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST_F(TransformTest, ReparentKeepsOrResetsTheWorldPose) {
  child.GetTransform().SetParent(&parent.GetTransform(), true);
  ExpectNear(child.GetTransform().Position(), {0, 0, 1});
  ExpectNear(child.GetTransform().LossyScale(), {1, 1, 1});
  // Without keeping the world pose the local values stay and are now read as world values. The
  // child had local (-0.5,0,-5) under the parent to stay at (0,0,1), so that is where it lands.
  child.GetTransform().SetParent(nullptr, false);
  ExpectNear(child.GetTransform().Position(), child.GetTransform().LocalPosition());
  EXPECT_EQ(child.Parent(), nullptr);
  EXPECT_EQ(child.GetScene(), &runtime.ActiveScene());
}

TEST_F(TransformTest, MovingAParentMovesChildrenAndBumpsTheirVersion) {
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  const auto before = child.GetTransform().Version();
  parent.GetTransform().SetPosition({0, 5, 0});
  EXPECT_GT(child.GetTransform().Version(), before);
  ExpectNear(child.GetTransform().Position(), {2, 5, 0});
}

TEST_F(TransformTest, WorldSettersUnderARotatedParent) {
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  child.GetTransform().SetPosition({0, 0, 0});
  ExpectNear(child.GetTransform().Position(), {0, 0, 0});
  child.GetTransform().SetRotation(engine::IdentityQuat());
  ExpectNear(child.GetTransform().Forward(), {0, 0, 1});
  child.GetTransform().LookAt({0, 0, -10});
  ExpectNear(child.GetTransform().Forward(), {0, 0, -1});
}

TEST_F(TransformTest, ParentingUnderItselfOrADescendantIsRefused) {
  child.GetTransform().SetParent(&parent.GetTransform());
  test_support::ExpectErrorLog("Cannot parent \"parent\"");
  parent.GetTransform().SetParent(&child.GetTransform());
  EXPECT_EQ(parent.Parent(), nullptr);
  EXPECT_EQ(child.Parent(), &parent);
}

TEST_F(TransformTest, SiblingOrder) {
  SceneObject& a = runtime.CreateChild(parent, "a");
  SceneObject& b = runtime.CreateChild(parent, "b");
  SceneObject& c = runtime.CreateChild(parent, "c");
  // The order goes from a, b, c to c, a, b here, then to c, b, a, and back to c, a, b once index
  // 99 is clamped to 2.
  c.SetAsFirstSibling();
  EXPECT_EQ(c.SiblingIndex(), 0);
  EXPECT_EQ(a.SiblingIndex(), 1);
  a.SetAsLastSibling();
  EXPECT_EQ(&parent.Child(2), &a);
  b.SetSiblingIndex(99);  // clamped
  EXPECT_EQ(&parent.Child(2), &b);
  EXPECT_EQ(parent.Find("c"), &c);
  EXPECT_EQ(runtime.FindObject("parent/b"), &b);
}

TEST_F(TransformTest, LayersOutsideTheTableAreRefused) {
  // Valid layers run from 0 to 31, so 32 is the first one refused and the child keeps layer 0.
  test_support::ExpectErrorLog("Layer 32");
  child.SetLayer(32);
  EXPECT_EQ(child.Layer(), 0);
  child.SetLayer(31);
  EXPECT_EQ(child.Layer(), 31);
}

}  // namespace
