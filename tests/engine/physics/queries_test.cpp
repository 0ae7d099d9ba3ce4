// Ray, sweep and overlap queries: what they hit, what they report, and the
// inputs that must give nothing.

#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/physics/mesh_collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Collider;
using engine::LayerBit;
using engine::QueryTriggers;
using engine::RaycastHit;
using engine::Vec3;

// Three unit boxes on the z axis at z = 2, 4 and 6, on layers 1, 2 and 3.
class PhysicsQueriesTest : public physics_test::PhysicsFixture {
 protected:
  // Box i has its near face at z = 2(i + 1) - 0.5, so 1.5, 3.5 and 5.5, and sits on layer i + 1:
  // LayerBit(2) selects boxes[1]. No frame is run here, so most tests also rely on queries seeing
  // new colliders before the first step.
  PhysicsQueriesTest() {
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& object = Object("box" + std::to_string(i + 1), Vec3(0.0f, 0.0f, 2.0f * (i + 1)));
      object.SetLayer(i + 1);
      boxes[i] = &Box(object, Vec3(1.0f));
    }
  }
  // Borrowed pointers; the colliders belong to their scene objects.
  std::array<Collider*, 3> boxes{};
};

TEST_F(PhysicsQueriesTest, RaycastReportsTheNearestHit) {
  // The direction has length 2 on purpose. Distance still comes out in world units, 1.5 to the
  // near face; measured in multiples of the direction it would be 0.75.
  const auto hit = world.Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 2.0f), 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, boxes[0]);
  EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
  EXPECT_NEAR(hit->point.z, 1.5f, 1e-4f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
}

TEST_F(PhysicsQueriesTest, RaycastLooksOnlyAtTheMasksLayersAndWithinItsDistance) {
  const auto masked = world.Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 100.0f, LayerBit(2) | LayerBit(3));
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->collider, boxes[1]);
  // Ends 0.1 short of box1's face at z = 1.5.
  EXPECT_FALSE(world.Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 1.4f));
  EXPECT_FALSE(world.Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 100.0f, LayerBit(7)));
}

TEST_F(PhysicsQueriesTest, RayStartingInsideABoxDoesNotHitIt) {
  // Starts at box1's centre, so the first hit is box2. A sphere cast that starts in overlap
  // behaves differently and reports distance 0.
  const auto hit = world.Raycast(Vec3(0.0f, 0.0f, 2.0f), Vec3(0.0f, 0.0f, 1.0f), 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, boxes[1]);
}

struct BadCast {
  const char* name;
  Vec3 origin;
  Vec3 direction;
  float distance;
};

class PhysicsQueriesBadInputTest : public PhysicsQueriesTest, public testing::WithParamInterface<BadCast> {};

TEST_P(PhysicsQueriesBadInputTest, GivesNoHit) {
  const BadCast& cast = GetParam();
  // Room for all three boxes, so a count of 0 comes from the bad input and not from a lack of
  // space.
  std::array<RaycastHit, 4> hits;
  EXPECT_FALSE(world.Raycast(cast.origin, cast.direction, cast.distance));
  EXPECT_EQ(world.RaycastAll(cast.origin, cast.direction, cast.distance, hits), 0);
  EXPECT_FALSE(world.SphereCast(cast.origin, 0.1f, cast.direction, cast.distance));
  EXPECT_FALSE(world.BoxCast(cast.origin, Vec3(0.1f), cast.direction, engine::IdentityQuat(), cast.distance));
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Each case spoils one argument and keeps the others usable, so a miss can be put down to that
// argument. NaN needs its own cases because every ordered comparison with it is false: a check
// such as distance <= 0 lets it through.
INSTANTIATE_TEST_SUITE_P(Inputs, PhysicsQueriesBadInputTest,
                         testing::Values(BadCast{"ZeroDirection", Vec3(0.0f), Vec3(0.0f), 100.0f},
                                         BadCast{"ZeroDistance", Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 0.0f},
                                         BadCast{"NegativeDistance", Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), -5.0f},
                                         BadCast{"NaNDistance", Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), kNaN},
                                         BadCast{"NaNOrigin", Vec3(kNaN), Vec3(0.0f, 0.0f, 1.0f), 100.0f},
                                         BadCast{"NaNDirection", Vec3(0.0f), Vec3(0.0f, kNaN, 1.0f), 100.0f}),
                         [](const testing::TestParamInfo<BadCast>& caseInfo) { return caseInfo.param.name; });

TEST_F(PhysicsQueriesTest, InfiniteDistanceReachesTheFarthestCollider) {
  // Infinity is a valid distance, unlike NaN. The mask hides the two nearer boxes, so the ray has
  // to travel on to box3.
  const auto hit =
      world.Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), std::numeric_limits<float>::infinity(), LayerBit(3));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, boxes[2]);
}

TEST_F(PhysicsQueriesTest, RaycastAllGivesEveryColliderNearestFirstAndStopsAtTheBuffer) {
  std::array<RaycastHit, 5> hits;
  // Cast backwards from z = 10, so that nearest first means box3, box2, box1, the reverse of the
  // order they were made in. The last hit is box1's far face: 10 - 2.5 = 7.5.
  ASSERT_EQ(world.RaycastAll(Vec3(0.0f, 0.0f, 10.0f), Vec3(0.0f, 0.0f, -1.0f), 100.0f, hits), 3);
  EXPECT_EQ(hits[0].collider, boxes[2]);
  EXPECT_EQ(hits[1].collider, boxes[1]);
  EXPECT_EQ(hits[2].collider, boxes[0]);
  EXPECT_NEAR(hits[2].distance, 7.5f, 1e-4f);

  std::array<RaycastHit, 2> two;
  // With three boxes in line and two slots, the nearest two are kept and the return value counts
  // what was written, not what was found.
  ASSERT_EQ(world.RaycastAll(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 100.0f, two), 2);
  EXPECT_EQ(two[0].collider, boxes[0]);
  EXPECT_EQ(two[1].collider, boxes[1]);
}

TEST_F(PhysicsQueriesTest, CheckSphereTouchesButDoesNotReachAcrossTheContactMargin) {
  // Box1's face is 0.5 from this centre, so a radius of 0.51 reaches 1 cm into it.
  EXPECT_TRUE(world.CheckSphere(Vec3(0.0f, 0.0f, 1.0f), 0.51f));
  EXPECT_FALSE(world.CheckSphere(Vec3(0.0f, 0.0f, 1.0f), 0.495f));  // 5 mm short of box1
  EXPECT_FALSE(world.CheckSphere(Vec3(0.0f, 0.0f, 1.0f), 0.51f, LayerBit(2)));
}

TEST_F(PhysicsQueriesTest, CheckSphereJustBesideAConvexShapeFindsNothing) {
  // Placed well above the three boxes so that they can't affect the result; the hull below is
  // higher still.
  engine::SceneObject& pole = Object("pole", Vec3(0.0f, 10.0f, 0.0f));
  pole.AddComponent<engine::CapsuleCollider>();
  // The capsule and the sphere both have radius 0.5, so centres 1.005 apart leave a 5 mm gap and
  // 0.995 overlap by 5 mm.
  EXPECT_FALSE(world.CheckSphere(Vec3(1.005f, 10.0f, 0.0f), 0.5f));  // 5 mm apart
  EXPECT_TRUE(world.CheckSphere(Vec3(0.995f, 10.0f, 0.0f), 0.5f));
  auto cube = std::make_shared<engine::CollisionMesh>();
  cube->vertices = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}};
  // One triangle on the z = -1 side is enough here: the sphere below touches the x side, far from
  // it, so the convex shape has to come from the vertices.
  cube->triangles = {0, 1, 2};
  engine::SceneObject& hull = Object("hull", Vec3(0.0f, 20.0f, 0.0f));
  auto& mesh = hull.AddComponent<engine::MeshCollider>();
  mesh.SetMesh(cube);
  mesh.SetConvex(true);
  // The sphere's near side is at 1.515 - 0.5 = 1.015, 5 mm clear of the face. The next check puts
  // it at 1.005, just inside.
  EXPECT_FALSE(world.CheckSphere(Vec3(1.515f, 20.0f, 0.0f), 0.5f));  // the hull margin puts its face at 1.01
  EXPECT_TRUE(world.CheckSphere(Vec3(1.505f, 20.0f, 0.0f), 0.5f));
}

TEST_F(PhysicsQueriesTest, CheckSphereJustAboveAMeshFloorFindsNothing) {
  auto quad = std::make_shared<engine::CollisionMesh>();
  quad->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  // Both triangles are wound so that their normals point up, towards the spheres tested below.
  quad->triangles = {0, 2, 1, 0, 3, 2};
  engine::SceneObject& floor = Object("floor", Vec3(0.0f, -10.0f, 0.0f));
  floor.AddComponent<engine::MeshCollider>().SetMesh(quad);
  // The sphere's lowest point is at -9.995, 5 mm above the floor at -10. At -9.51 it reaches
  // -10.01, 1 cm through it.
  EXPECT_FALSE(world.CheckSphere(Vec3(0.0f, -9.495f, 0.0f), 0.5f));
  EXPECT_TRUE(world.CheckSphere(Vec3(0.0f, -9.51f, 0.0f), 0.5f));
}

TEST_F(PhysicsQueriesTest, OverlapSphereListsCollidersInJoinOrderUpToTheBuffer) {
  std::array<Collider*, 4> found{};
  // The sphere spans z = 2 to 6 and touches all three. Box2 is at its centre yet comes second, so
  // the order is not by distance.
  ASSERT_EQ(world.OverlapSphere(Vec3(0.0f, 0.0f, 4.0f), 2.0f, found), 3);
  EXPECT_EQ(found[0], boxes[0]);
  EXPECT_EQ(found[1], boxes[1]);
  EXPECT_EQ(found[2], boxes[2]);
  std::array<Collider*, 1> one{};
  // The result is capped by the buffer, so a full buffer may mean that more colliders overlap.
  EXPECT_EQ(world.OverlapSphere(Vec3(0.0f, 0.0f, 4.0f), 2.0f, one), 1);
  EXPECT_EQ(world.OverlapSphere(Vec3(0.0f, 0.0f, 4.0f), -1.0f, found), 0);
}

TEST_F(PhysicsQueriesTest, SphereCastStopsWhereTheSphereTouches) {
  const auto hit = world.SphereCast(Vec3(0.0f), 0.25f, Vec3(0.0f, 0.0f, 1.0f), 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, boxes[0]);
  // Distance is how far the centre travels, 1.5 - 0.25 = 1.25, while the point lies on the box's
  // face at 1.5.
  EXPECT_NEAR(hit->distance, 1.25f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 1.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
  // Off to the side the sphere's rim still catches the box, the ray through its centre does not.
  EXPECT_TRUE(world.SphereCast(Vec3(0.7f, 0.0f, 0.0f), 0.25f, Vec3(0.0f, 0.0f, 1.0f), 100.0f));
  // Box1's side is at x = 0.5: the sphere reaches in to 0.45, the ray stays at 0.7.
  EXPECT_FALSE(world.Raycast(Vec3(0.7f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f), 100.0f));
}

TEST_F(PhysicsQueriesTest, SphereThatStartsOverlappingHitsAtDistanceZero) {
  // The centre at z = 1.6 is already inside box1, which spans 1.5 to 2.5.
  const auto hit = world.SphereCast(Vec3(0.0f, 0.0f, 1.6f), 0.25f, Vec3(0.0f, 0.0f, 1.0f), 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, boxes[0]);
  EXPECT_FLOAT_EQ(hit->distance, 0.0f);
}

TEST_F(PhysicsQueriesTest, BoxCastFollowsItsOrientation) {
  // A plank 2 long on x reaches 0.1 into box1's side; turned along z it passes beside.
  const Vec3 halfExtents(1.0f, 0.1f, 0.1f);
  // The plank covers x = 0.4 to 2.4 and box1 ends at 0.5. Turned, it covers 1.3 to 1.5 and misses.
  const Vec3 origin(1.4f, 0.0f, 0.0f);
  const auto straight = world.BoxCast(origin, halfExtents, Vec3(0.0f, 0.0f, 1.0f), engine::IdentityQuat(), 100.0f);
  ASSERT_TRUE(straight);
  // The plank is 0.1 deep on each side of its centre: 1.5 - 0.1 = 1.4.
  EXPECT_NEAR(straight->distance, 1.4f, 1e-3f);
  const auto turned =
      world.BoxCast(origin, halfExtents, Vec3(0.0f, 0.0f, 1.0f), engine::AngleAxis(90.0f, engine::kUp), 100.0f);
  EXPECT_FALSE(turned);
}

TEST_F(PhysicsQueriesTest, QueriesSkipCollidersDestroyedThisFrame) {
  // No frame runs after this, so the queries have to skip the collider from the moment Destroy is
  // called.
  runtime.Destroy(boxes[0]->Owner());
  const auto hit = world.Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, boxes[1]);
  EXPECT_FALSE(world.CheckSphere(Vec3(0.0f, 0.0f, 2.0f), 0.6f, LayerBit(1)));
}

TEST_F(PhysicsQueriesTest, QueriesSkipBodiesThatDetectNoCollisions) {
  engine::SceneObject& ball = Object("ball", Vec3(0.0f, 0.0f, 1.0f));
  Sphere(ball, 0.25f);
  engine::Rigidbody& body = Body(ball, true);
  // Guards the dereference in the next line. The ball's front is at z = 0.75, ahead of box1.
  ASSERT_TRUE(world.Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 100.0f));
  EXPECT_EQ(world.Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 100.0f)->collider, ball.GetComponent<Collider>());
  // The ball's collider stays enabled; turning detection off on its body is enough to hide it, and
  // the ray goes on to box1.
  body.SetDetectCollisions(false);
  EXPECT_EQ(world.Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 100.0f)->collider, boxes[0]);
  EXPECT_FALSE(world.CheckSphere(Vec3(0.0f, 0.0f, 1.0f), 0.3f, LayerBit(0)));
}

TEST_F(PhysicsQueriesTest, RayHitOnABodyNamesThePartItHit) {
  engine::SceneObject& cart = Object("cart", Vec3(0.0f, 5.0f, 0.0f));
  Body(cart, true);
  Box(cart, Vec3(1.0f));
  // The flag has no body of its own and belongs to the cart's, yet the hit has to name the flag's
  // collider. Its top is at y = 5.5, so the ray from 10 travels 4.5.
  engine::SceneObject& flag = Object("flag", Vec3(3.0f, 5.0f, 0.0f), &cart);
  Collider& flagBox = Box(flag, Vec3(1.0f));
  const auto hit = world.Raycast(Vec3(3.0f, 10.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &flagBox);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
}

TEST_F(PhysicsQueriesTest, QueriesSeeAStaticColliderMovedByCodeFromTheNextStep) {
  Frames(1);
  boxes[0]->GetTransform().SetPosition(Vec3(0.0f, 0.0f, 20.0f));
  // The query still finds box1 at its old place. Had it seen the move to z = 20, box2 would be
  // nearest, as it is after the next step.
  EXPECT_EQ(world.Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 100.0f)->collider, boxes[0]);
  Frames(1);
  EXPECT_EQ(world.Raycast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 100.0f)->collider, boxes[1]);
}

}  // namespace
