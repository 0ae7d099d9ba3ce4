// Bullet behaviours that silently break a game if the world stops guarding against
// them. Each test fails when its guard is removed.
//
// Triggers are plain no-response collision objects whose overlaps are read from the
// narrowphase manifolds after each step; there is no ghost object, so no ghost pair
// callback to forget. The kinematic-versus-static tests below are what fails if
// triggers stop firing for any reason.

#include <array>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/mesh_collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::QueryTriggers;
using engine::RaycastHit;
using engine::Vec3;
using physics_test::ContactLog;

class PhysicsPitfallsTest : public physics_test::PhysicsFixture {};

// Bullet's default filter groups put kinematic and static objects in one group that
// never pairs with itself; every add must pass the layer group and mask.
struct LayerPair {
  int runner;
  int trigger;
};

class PhysicsKinematicMeetsStaticTest : public PhysicsPitfallsTest, public testing::WithParamInterface<LayerPair> {};

TEST_P(PhysicsKinematicMeetsStaticTest, KinematicBodyEntersStaticTriggerAndSolid) {
  engine::SceneObject& runner = Object("runner", Vec3(0.0f, 1.0f, 0.0f));
  runner.SetLayer(GetParam().runner);
  Body(runner, true);
  runner.AddComponent<engine::CapsuleCollider>();
  Probe(runner);
  engine::SceneObject& trigger = Object("trigger", Vec3(0.0f, 1.0f, 0.0f));
  trigger.SetLayer(GetParam().trigger);
  Box(trigger, Vec3(1.0f), true);
  engine::SceneObject& step = Object("step", Vec3(0.0f, 0.0f, 0.0f));
  step.SetLayer(GetParam().trigger);
  Box(step, Vec3(1.0f), false);
  Frames(1);
  EXPECT_EQ(log, (ContactLog{"runner.OnTriggerEnter(trigger)", "runner.OnCollisionEnter(step)"}));
}

INSTANTIATE_TEST_SUITE_P(Layers, PhysicsKinematicMeetsStaticTest,
                         testing::Values(LayerPair{0, 0}, LayerPair{1, 1}, LayerPair{0, 1}, LayerPair{1, 0},
                                         LayerPair{5, 31}),
                         [](const testing::TestParamInfo<LayerPair>& caseInfo) {
                           return "Layer" + std::to_string(caseInfo.param.runner) + "With" +
                                  std::to_string(caseInfo.param.trigger);
                         });

// Bounding boxes overlap long before shapes do; a box turned 45 degrees has a box
// twice its size around it.
TEST_F(PhysicsPitfallsTest, OverlappingBoundsAloneAreNoContact) {
  engine::SceneObject& gate = Object("gate", Vec3(0.0f));
  gate.GetTransform().SetRotation(engine::AngleAxis(45.0f, engine::kUp));
  Box(gate, Vec3(2.0f), true);
  engine::SceneObject& ball = Object("ball", Vec3(1.1f, 0.0f, 1.1f));  // inside the bounds, outside the box
  Body(ball, true);
  Sphere(ball, 0.2f);
  Probe(ball);
  Frames(3);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world.GetStats().contactPairs, 0u);
  ball.GetTransform().SetPosition(Vec3(0.6f, 0.0f, 0.6f));
  Frames(1);
  EXPECT_EQ(log, (ContactLog{"ball.OnTriggerEnter(gate)"}));
}

// Bullet keeps contact points of shapes a few millimetres apart (within its contact
// breaking threshold): an overlap needs a point at zero distance or inside.
TEST_F(PhysicsPitfallsTest, ShapesJustApartAreNoContact) {
  engine::SceneObject& gate = Object("gate", Vec3(0.0f));
  Box(gate, Vec3(2.0f));
  engine::SceneObject& ball = Object("ball", Vec3(1.205f, 0.0f, 0.0f));  // 5 mm off the gate's face
  Body(ball, true);
  Sphere(ball, 0.2f, true);
  Probe(ball);
  Frames(3);
  EXPECT_TRUE(log.empty());
  ball.GetTransform().SetPosition(Vec3(1.19f, 0.0f, 0.0f));
  Frames(1);
  EXPECT_EQ(log, (ContactLog{"ball.OnTriggerEnter(gate)"}));
}

// Ray and sweep tests hit no-response objects unless the query filters them out.
struct TriggerQuery {
  const char* name;
  // Looks along +z from the origin past a trigger at z = 2 to a solid at z = 4; returns the collider found.
  std::function<engine::Collider*(engine::PhysicsWorld&, QueryTriggers)> run;
};

class PhysicsQueryTriggersTest : public PhysicsPitfallsTest, public testing::WithParamInterface<TriggerQuery> {};

TEST_P(PhysicsQueryTriggersTest, IgnoreSkipsTriggersAndCollideReportsThem) {
  engine::SceneObject& trigger = Object("trigger", Vec3(0.0f, 0.0f, 2.0f));
  engine::Collider& triggerBox = Box(trigger, Vec3(1.0f), true);
  engine::SceneObject& wall = Object("wall", Vec3(0.0f, 0.0f, 4.0f));
  engine::Collider& wallBox = Box(wall, Vec3(1.0f));
  EXPECT_EQ(GetParam().run(world, QueryTriggers::Collide), &triggerBox);
  EXPECT_EQ(GetParam().run(world, QueryTriggers::Ignore), &wallBox);
}

const Vec3 kAhead(0.0f, 0.0f, 1.0f);

INSTANTIATE_TEST_SUITE_P(Queries, PhysicsQueryTriggersTest,
                         testing::Values(TriggerQuery{"Raycast",
                                                      [](engine::PhysicsWorld& w, QueryTriggers triggers) {
                                                        auto hit = w.Raycast(Vec3(0.0f), kAhead, 10.0f,
                                                                             engine::kAllLayers, triggers);
                                                        return hit ? hit->collider : nullptr;
                                                      }},
                                         TriggerQuery{"RaycastAll",
                                                      [](engine::PhysicsWorld& w, QueryTriggers triggers) {
                                                        std::array<RaycastHit, 4> hits;
                                                        return w.RaycastAll(Vec3(0.0f), kAhead, 10.0f, hits,
                                                                            engine::kAllLayers, triggers) > 0
                                                                   ? hits[0].collider
                                                                   : nullptr;
                                                      }},
                                         TriggerQuery{"SphereCast",
                                                      [](engine::PhysicsWorld& w, QueryTriggers triggers) {
                                                        auto hit = w.SphereCast(Vec3(0.0f), 0.2f, kAhead, 10.0f,
                                                                                engine::kAllLayers, triggers);
                                                        return hit ? hit->collider : nullptr;
                                                      }},
                                         TriggerQuery{"BoxCast",
                                                      [](engine::PhysicsWorld& w, QueryTriggers triggers) {
                                                        auto hit = w.BoxCast(Vec3(0.0f), Vec3(0.2f), kAhead,
                                                                             engine::IdentityQuat(), 10.0f,
                                                                             engine::kAllLayers, triggers);
                                                        return hit ? hit->collider : nullptr;
                                                      }},
                                         TriggerQuery{"OverlapSphere",
                                                      [](engine::PhysicsWorld& w, QueryTriggers triggers) {
                                                        std::array<engine::Collider*, 4> found{};
                                                        // Reaches into both; the trigger joined first.
                                                        return w.OverlapSphere(Vec3(0.0f, 0.0f, 3.0f), 1.0f, found,
                                                                               engine::kAllLayers, triggers) > 0
                                                                   ? found[0]
                                                                   : nullptr;
                                                      }}),
                         [](const testing::TestParamInfo<TriggerQuery>& caseInfo) { return caseInfo.param.name; });

TEST_F(PhysicsPitfallsTest, CheckSphereIgnoresTriggersWhenAsked) {
  engine::SceneObject& trigger = Object("trigger", Vec3(0.0f));
  Box(trigger, Vec3(1.0f), true);
  EXPECT_TRUE(world.CheckSphere(Vec3(0.0f), 0.2f, engine::kAllLayers, QueryTriggers::Collide));
  EXPECT_FALSE(world.CheckSphere(Vec3(0.0f), 0.2f, engine::kAllLayers, QueryTriggers::Ignore));
}

// An all-hits ray reports one hit per triangle it crosses: a ray down a quad's
// diagonal edge hits both triangles, a closed mesh is hit on entry and exit.
TEST_F(PhysicsPitfallsTest, AllHitsRayReportsEachColliderOnce) {
  auto quad = std::make_shared<engine::CollisionMesh>();
  quad->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  quad->triangles = {0, 2, 1, 0, 3, 2};
  auto cube = std::make_shared<engine::CollisionMesh>();
  cube->vertices = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}};
  cube->triangles = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                     3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
  engine::SceneObject& floor = Object("floor", Vec3(0.0f));
  floor.AddComponent<engine::MeshCollider>().SetMesh(quad);
  engine::SceneObject& block = Object("block", Vec3(0.0f, 5.0f, 0.0f));
  block.AddComponent<engine::MeshCollider>().SetMesh(cube);

  std::array<RaycastHit, 8> hits;
  // x = z: straight down the quad's shared edge, through the cube's top and bottom.
  ASSERT_EQ(world.RaycastAll(Vec3(0.3f, 10.0f, 0.3f), Vec3(0.0f, -1.0f, 0.0f), 20.0f, hits), 2);
  EXPECT_EQ(&hits[0].collider->Owner(), &block);
  EXPECT_NEAR(hits[0].distance, 4.0f, 1e-3f);
  EXPECT_EQ(&hits[1].collider->Owner(), &floor);
  EXPECT_NEAR(hits[1].distance, 10.0f, 1e-3f);
}

// Bullet recomputes every bounding box each step unless told otherwise, and keeps
// static objects awake; with a track of triggers that is most of the step.
TEST_F(PhysicsPitfallsTest, StaticCollidersSleepAndOnlyAwakeBoundsAreRecomputed) {
  for (int i = 0; i < 50; ++i) {
    Box(Object("trigger", Vec3(0.0f, 1.0f, 2.0f * i)), Vec3(1.0f), true);
    Box(Object("floor", Vec3(0.0f, -0.5f, 2.0f * i)), Vec3(2.0f, 1.0f, 2.0f));
  }
  engine::SceneObject& runner = Object("runner", Vec3(0.0f, 1.0f, 0.0f));
  Body(runner, true);
  runner.AddComponent<engine::CapsuleCollider>();
  engine::SceneObject& ball = Object("ball", Vec3(0.0f, 0.5f, 10.0f));  // comes to rest and falls asleep
  Body(ball, false);
  Sphere(ball, 0.5f);
  Frames(200);
  const engine::PhysicsWorld::Stats stats = world.GetStats();
  EXPECT_EQ(stats.objects, 102u);
  EXPECT_EQ(stats.awakeObjects, 1u);
  EXPECT_EQ(stats.aabbUpdatesPerStep, 1u);
}

// With static boxes left alone by Bullet, a static collider moved by code must have
// its box updated by the world, or it is never met at its new place.
TEST_F(PhysicsPitfallsTest, StaticTriggerMovedByCodeIsMetAtItsNewPlace) {
  engine::SceneObject& runner = Object("runner", Vec3(0.0f, 1.0f, 0.0f));
  Body(runner, true);
  runner.AddComponent<engine::CapsuleCollider>();
  Probe(runner);
  engine::SceneObject& coin = Object("coin", Vec3(0.0f, 1.0f, 10.0f));
  Sphere(coin, 0.3f, true);
  Frames(3);
  coin.GetTransform().SetPosition(Vec3(0.0f, 1.0f, 0.0f));
  Frames(1);
  EXPECT_EQ(log, (ContactLog{"runner.OnTriggerEnter(coin)"}));
}

}  // namespace
