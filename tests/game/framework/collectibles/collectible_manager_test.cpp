/*
 * Checks how collectible models enter and leave the manager's list, and how the manager turns and
 * scales the listed ones each frame. Models register as their component is added and drop out when
 * disabled, deactivated or destroyed, so most tests compare the list size around such a change.
 * Motion is computed from the runtime clock, not accumulated per model, which lets expected poses
 * be worked out from the elapsed time. The manager has to exist before the models, as the last
 * test shows.
 */
#include "game/framework/collectibles/collectible_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/runtime.h"
#include "game/framework/collectibles/collectible_model.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Vec3;
using PelkoBase::CollectibleManager;
using PelkoBase::CollectibleModel;

// A quarter second is exact in binary, so summed frame times carry no rounding error.
constexpr double kFrame = 0.25;

// The manager is built with the fixture, ahead of any model, so a model added in a test finds it
// at once.
class FrameworkCollectibles : public testing::Test {
 protected:
  CollectibleModel& AddModel(const std::string& name) {
    return runtime.CreateObject(name).AddComponent<CollectibleModel>();
  }
  std::size_t Registered() const { return manager.Collectibles().size(); }

  engine::Runtime runtime;
  CollectibleManager& manager = runtime.CreateObject("Collectibles").AddComponent<CollectibleManager>();
};

// Two frames give 0.5 s, and 90 degrees per second makes that 45 degrees. The right vector then
// has x and y both at cos 45 = 0.7071. An axis of length 2 must not double the angle.
TEST_F(FrameworkCollectibles, SpinsRegisteredModelsByTheScaledTimeSinceStart) {
  CollectibleModel& coin = AddModel("Coin");
  coin.shouldRotate = true;
  coin.rotateSpeed = 90;
  coin.rotateAxis = {0, 0, 2};  // need not be unit length
  runtime.RunFrames(2, kFrame);

  const double t = runtime.GetClock().Time();
  ASSERT_NEAR(t, 0.5, 1e-9);
  const Vec3 right = coin.GetTransform().LocalRotation() * engine::kRight;
  EXPECT_NEAR(right.x, 0.7071068f, 1e-5f);  // 45 degrees about z
  EXPECT_NEAR(right.y, 0.7071068f, 1e-5f);
  EXPECT_EQ(coin.GetTransform().LocalScale(), Vec3(1));
}

// The second model is created three frames later, yet both must show the same scale, because the
// phase comes from the shared clock and not from a model's age. At t = 1, s = (sin 2 + 1) / 2 =
// 0.955, giving about (2.91, 4.82, 1); z stays at 1 since its bounds are equal.
TEST_F(FrameworkCollectibles, PulsesTheScaleBetweenItsBoundsInStep) {
  CollectibleModel& early = AddModel("Early");
  runtime.RunFrames(3, kFrame);
  CollectibleModel& late = AddModel("Late");
  for (CollectibleModel* model : {&early, &late}) {
    model->shouldScale = true;
    model->scaleSpeed = 2;
    model->minScale = {1, 1, 1};
    model->maxScale = {3, 5, 1};
  }
  runtime.RunFrames(1, kFrame);

  const double t = runtime.GetClock().Time();
  const float s = static_cast<float>((std::sin(t * 2) + 1) / 2);
  const Vec3 expected(1 + 2 * s, 1 + 4 * s, 1);
  for (CollectibleModel* model : {&early, &late}) {
    const Vec3 scale = model->GetTransform().LocalScale();
    EXPECT_NEAR(scale.x, expected.x, 1e-5f);
    EXPECT_NEAR(scale.y, expected.y, 1e-5f);
    EXPECT_EQ(scale.z, 1.0f);
  }
}

TEST_F(FrameworkCollectibles, AModelWithBothFlagsOffIsRegisteredButUntouched) {
  CollectibleModel& still = AddModel("Still");
  // A scale other than 1 shows that the manager does not write a default scale to an idle model.
  still.GetTransform().SetLocalScale({2, 2, 2});
  runtime.RunFrames(3, kFrame);
  EXPECT_EQ(Registered(), 1u);
  EXPECT_EQ(still.GetTransform().LocalScale(), Vec3(2));
  EXPECT_EQ(still.GetTransform().LocalRotation(), engine::IdentityQuat());
}

TEST_F(FrameworkCollectibles, WithAnimateClearedNothingMovesButRegistrationGoesOn) {
  manager.animate = false;
  CollectibleModel& coin = AddModel("Coin");
  coin.shouldRotate = true;
  runtime.RunFrames(3, kFrame);
  EXPECT_EQ(coin.GetTransform().LocalRotation(), engine::IdentityQuat());
  EXPECT_EQ(Registered(), 1u);

  // Disabling removes the model immediately; no frame has to run first.
  coin.SetEnabled(false);
  EXPECT_EQ(Registered(), 0u);
}

// Deactivating the owner counts as disabling the model. After the quit message the same kind of
// change leaves the list alone, so b is still counted.
TEST_F(FrameworkCollectibles, ADisabledModelUnregistersExceptDuringQuit) {
  CollectibleModel& a = AddModel("A");
  CollectibleModel& b = AddModel("B");
  EXPECT_EQ(Registered(), 2u);
  a.Owner().SetActive(false);
  ASSERT_EQ(Registered(), 1u);
  EXPECT_EQ(manager.Collectibles()[0].Get(), &b);

  runtime.SendApplicationQuit();
  b.SetEnabled(false);
  EXPECT_EQ(Registered(), 1u);
}

TEST_F(FrameworkCollectibles, ADestroyedModelLeavesTheList) {
  CollectibleModel& pickup = AddModel("Pickup");
  AddModel("Keeper");
  runtime.Destroy(pickup.Owner());
  runtime.RunFrames(1, kFrame);
  // Stops the test before index 0 is read from a list that might be empty.
  ASSERT_EQ(Registered(), 1u);
  EXPECT_EQ(manager.Collectibles()[0]->Owner().Name(), "Keeper");
}

// AddModel has already registered the coin, so the explicit call makes a second entry for it.
// UnRegister takes away one entry per call, not all entries of that model.
TEST_F(FrameworkCollectibles, RegisterHoldsTwiceAndUnRegisterRemovesOneOccurrence) {
  CollectibleModel& coin = AddModel("Coin");
  manager.Register(coin);
  EXPECT_EQ(Registered(), 2u);
  manager.UnRegister(coin);
  EXPECT_EQ(Registered(), 1u);
  CollectibleModel& stranger = AddModel("Stranger");
  // Disabling takes the stranger off the list, so the call below looks for a model that is not
  // there.
  stranger.SetEnabled(false);
  manager.UnRegister(stranger);  // not held: ignored
  EXPECT_EQ(Registered(), 1u);
}

// The fixture is not used because it would create a manager. A manager added later starts empty:
// it does not search for models that already exist.
TEST(FrameworkCollectiblesWithoutManager, AModelIsNotRegisteredAndTheLookupLogs) {
  engine::Runtime runtime;
  runtime.CreateObject("Coin").AddComponent<CollectibleModel>();
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Info,
                                        "Can't find any instance of singleton PelkoBase::CollectibleManager"));

  CollectibleManager& manager = runtime.CreateObject("Collectibles").AddComponent<CollectibleManager>();
  EXPECT_TRUE(manager.Collectibles().empty());
}

}  // namespace
