/*
 * Checks how a mixing camera blends the states of its child cameras into one shot that the brain
 * shows. The fixture places two virtual cameras under the mixing camera's object, and the tests
 * set weights by child index, run a frame and read the mixed state. Position, lens, inactive
 * children and the passing on of an invalidation are covered in turn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/cameras/camera_fixture.h"

namespace {

using camera_test::CameraFixture;
using camera_test::Near;
using engine::MixingCamera;
using engine::Vec3;
using engine::VirtualCamera;

struct CamerasMixing : CameraFixture {
  CamerasMixing() {
    engine::SceneObject& object = runtime.CreateObject("follow mix");
    mix = &object.AddComponent<MixingCamera>();
    // The order of creation matters: weight 0 belongs to the low camera and weight 1 to the high
    // one.
    low = &Shot("low", 10, Vec3(0.0f, 2.0f, 0.0f), &object);
    high = &Shot("high", 10, Vec3(10.0f, 8.0f, 0.0f), &object);
  }
  MixingCamera* mix = nullptr;
  VirtualCamera* low = nullptr;
  VirtualCamera* high = nullptr;
};

TEST_F(CamerasMixing, ChildWeightsMixTheShot) {
  struct Case {
    const char* name;
    float lowWeight;
    float highWeight;
    Vec3 expected;
  };
  const std::vector<Case> cases = {
      {"all on the first child", 1.0f, 0.0f, {0.0f, 2.0f, 0.0f}},
      {"all on the second child", 0.0f, 1.0f, {10.0f, 8.0f, 0.0f}},
      {"a quarter of the way", 0.75f, 0.25f, {2.5f, 3.5f, 0.0f}},
      {"weights need not add up to 1", 3.0f, 1.0f, {2.5f, 3.5f, 0.0f}},
      {"no weight: the first active child", 0.0f, 0.0f, {0.0f, 2.0f, 0.0f}},
      {"negative weights count as 0", -5.0f, 1.0f, {10.0f, 8.0f, 0.0f}},
  };
  // Weights count relative to their sum: 3 and 1 become 0.75 and 0.25, so x is 0.25 × 10 = 2.5 and
  // y is 0.75 × 2 + 0.25 × 8 = 3.5. The rows share one world, so each sets both weights before its
  // frame.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mix->SetWeight(0, c.lowWeight);
    mix->SetWeight(1, c.highWeight);
    Frames(1);
    EXPECT_TRUE(Near(mix->State().position, c.expected));
    EXPECT_EQ(brain->ActiveCamera(), mix);
    EXPECT_TRUE(Near(Shown(), c.expected));
  }
  EXPECT_FLOAT_EQ(mix->Weight(7), 0.0f) << "a child index without a weight reads 0";
}

TEST_F(CamerasMixing, InactiveChildrenDropOutAndKeepTheirIndex) {
  mix->SetWeight(0, 1.0f);
  mix->SetWeight(1, 1.0f);
  // With equal weights both cameras would give (5, 5, 0); the high camera's own position shows
  // that the inactive one has lost its share. It still holds index 0, so the weights of later
  // children don't shift.
  low->Owner().SetActive(false);
  Frames(1);
  EXPECT_TRUE(Near(mix->State().position, Vec3(10.0f, 8.0f, 0.0f)));
  ASSERT_EQ(mix->ChildCameras().size(), 2u);
  EXPECT_EQ(mix->ChildCameras()[0], low);
}

TEST_F(CamerasMixing, LensesMixOverTheChildrenThatHaveOne) {
  low->useLens = true;
  low->lens.fieldOfView = 40.0f;
  high->useLens = true;
  high->lens.fieldOfView = 80.0f;
  mix->SetWeight(0, 0.5f);
  mix->SetWeight(1, 0.5f);
  Frames(1);
  ASSERT_TRUE(mix->State().lens);
  // Equal shares give 0.5 × 40 + 0.5 × 80 = 60. Once the second lens is off, the first counts in
  // full and gives 40, not half of it.
  EXPECT_FLOAT_EQ(mix->State().lens->fieldOfView, 60.0f);

  high->useLens = false;
  Frames(1);
  EXPECT_FLOAT_EQ(mix->State().lens->fieldOfView, 40.0f) << "a child without a lens does not pull the mix";
}

TEST_F(CamerasMixing, InvalidatingTheMixReachesEveryChild) {
  engine::SceneObject& target = Target("runner", Vec3(0.0f));
  for (VirtualCamera* child : {low, high}) {
    child->follow = engine::Ref<engine::SceneObject>(&target);
    child->body = {.kind = engine::CameraBodyKind::Transposer,
                   .binding = engine::TransposerBinding::WorldSpace,
                   .followOffset = {0.0f, 5.0f, -10.0f},
                   .damping = Vec3(10.0f),
                   .heading = 0.0f};
  }
  // Only the low camera has weight, yet the invalidation has to reach the high one too, or it
  // would go on damping from a stale state.
  mix->SetWeight(0, 1.0f);
  Frames(1);
  target.GetTransform().SetPosition(Vec3(0.0f, 0.0f, 100.0f));
  Frames(1);
  EXPECT_LT(mix->State().position.z, 50.0f);
  mix->InvalidatePreviousState();
  EXPECT_FALSE(low->PreviousStateIsValid());
  EXPECT_FALSE(high->PreviousStateIsValid());
  Frames(1);
  // Without a previous state the body skips its damping, so one frame lands on target plus offset:
  // 5 on y and 100 − 10 = 90 on z.
  EXPECT_TRUE(Near(mix->State().position, Vec3(0.0f, 5.0f, 90.0f)));
}

}  // namespace
