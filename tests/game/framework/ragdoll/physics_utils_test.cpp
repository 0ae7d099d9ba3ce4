/*
 * Checks two physics helpers: finding a component through the body a collider belongs to, and
 * slowing a body separately on each axis.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/runtime.h"
#include "game/framework/physics_utils/collider_extension.h"
#include "game/framework/physics_utils/rigid_body_extensions.h"

namespace {

using engine::Vec3;

struct Marker : engine::Component {};

class PhysicsUtilsTest : public testing::Test {
 protected:
  engine::Runtime runtime;
};

TEST_F(PhysicsUtilsTest, TryGetComponentOnBodyLooksOnTheBodysObject) {
  engine::SceneObject& runner = runtime.CreateObject("runner");
  runner.AddComponent<engine::Rigidbody>();
  Marker& marker = runner.AddComponent<Marker>();
  engine::SceneObject& foot = runtime.CreateChild(runner, "foot");
  auto& footBox = foot.AddComponent<engine::BoxCollider>();
  engine::SceneObject& wall = runtime.CreateObject("wall");
  // The wall has the marker on its own object but no body, so the lookup must fail: the search
  // goes through the body and not the collider's object.
  wall.AddComponent<Marker>();
  auto& wallBox = wall.AddComponent<engine::BoxCollider>();

  Marker* found = nullptr;
  EXPECT_TRUE(PelkoBase::ColliderExtension::TryGetComponentOnBody(footBox, found));
  EXPECT_EQ(found, &marker);
  // Set to a valid pointer again so that the null check proves the failed call cleared it.
  found = &marker;
  EXPECT_FALSE(PelkoBase::ColliderExtension::TryGetComponentOnBody(wallBox, found));
  EXPECT_EQ(found, nullptr);
}

TEST_F(PhysicsUtilsTest, ApplyDragScalesEachAxisByItsDragTimesTheFixedStep) {
  engine::SceneObject& ball = runtime.CreateObject("ball");
  auto& body = ball.AddComponent<engine::Rigidbody>();
  body.SetUseGravity(false);
  body.SetVelocity(Vec3(10.0f, 10.0f, 10.0f));
  runtime.GetClock().SetFixedDeltaTime(0.02f);
  // Each axis is scaled by 1 - drag * 0.02: x by 1 - 0 = 1 gives 10, y by 1 - 0.1 = 0.9 gives 9, z
  // by 1 - 1 = 0 gives 0.
  PelkoBase::RigidBodyExtensions::ApplyDrag(body, Vec3(0.0f, 5.0f, 50.0f));
  EXPECT_NEAR(body.Velocity().x, 10.0f, 1e-5f);
  EXPECT_NEAR(body.Velocity().y, 9.0f, 1e-5f);
  EXPECT_NEAR(body.Velocity().z, 0.0f, 1e-5f);
}

}  // namespace
