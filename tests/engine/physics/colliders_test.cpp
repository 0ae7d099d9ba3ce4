// Collider shapes, their place in the world (static, part of a body, following a
// body) and their description for content.

#include <cmath>
#include <memory>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_types.h"
#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Collider;
using engine::Vec3;

// Adds a test mesh to the physics fixture. Pyramid is public and static so that the shape table
// outside the class can call it.
class PhysicsCollidersTest : public physics_test::PhysicsFixture {
 public:
  // The square base spans -1 to 1 at y = 0 and the apex is at y = 2. The first four triangles are
  // the sides and the last two close the base. Each call builds a new mesh, so a test may damage
  // its copy without touching another's.
  static std::shared_ptr<engine::CollisionMesh> Pyramid() {
    auto mesh = std::make_shared<engine::CollisionMesh>();
    mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 2, 0}};
    mesh->triangles = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4, 0, 2, 1, 0, 3, 2};
    return mesh;
  }
};

// The tolerance of 0.001 lets rounding pass, but would expose Bullet's default collision margin of
// 0.04 if it were added to the bounds.
void ExpectBounds(const engine::Bounds& bounds, Vec3 min, Vec3 max) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(bounds.min[axis], min[axis], 1e-3f) << "axis " << axis;
    EXPECT_NEAR(bounds.max[axis], max[axis], 1e-3f) << "axis " << axis;
  }
}

// One row of the shape test. The add function puts the collider on an object that is already
// scaled, and min and max are in world space.
struct ShapeCase {
  const char* name;
  Vec3 scale;
  std::function<Collider&(engine::SceneObject&)> add;
  Vec3 min, max;  // bounds with the object at (10, 0, 0)
};

class PhysicsColliderShapeTest : public PhysicsCollidersTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(PhysicsColliderShapeTest, BoundsFollowSizeCentreAndScale) {
  engine::SceneObject& object = Object("shape", Vec3(10.0f, 0.0f, 0.0f));
  object.GetTransform().SetLocalScale(GetParam().scale);
  Collider& collider = GetParam().add(object);
  // No frame has run yet, so the bounds have to be right as soon as the collider is set up.
  ExpectBounds(collider.Bounds(), GetParam().min, GetParam().max);
}

const ShapeCase kShapes[] = {
    {"BoxWithCentre", Vec3(0.5f),
     [](engine::SceneObject& o) -> Collider& {
       auto& box = o.AddComponent<engine::BoxCollider>();
       box.SetSize(Vec3(2.0f, 4.0f, 6.0f));
       // The scale of 0.5 applies to centre and size alike. The centre lands at 10 + 2 * 0.5 = 11
       // and the half width is 2 * 0.5 / 2 = 0.5, so x runs from 10.5 to 11.5.
       box.SetCenter(Vec3(2.0f, 0.0f, 0.0f));
       return box;
     },
     Vec3(10.5f, -1.0f, -1.5f), Vec3(11.5f, 1.0f, 1.5f)},
    {"ThinBoxKeepsItsThickness", Vec3(1.0f),
     [](engine::SceneObject& o) -> Collider& {
       auto& box = o.AddComponent<engine::BoxCollider>();
       // Half the thickness is 0.01, less than Bullet's default margin of 0.04, so a margin left
       // on top of the size would show here.
       box.SetSize(Vec3(2.0f, 0.02f, 2.0f));
       return box;
     },
     Vec3(9.0f, -0.01f, -1.0f), Vec3(11.0f, 0.01f, 1.0f)},
    {"SphereTakesTheLargestScale", Vec3(1.0f, 3.0f, 2.0f),
     [](engine::SceneObject& o) -> Collider& {
       auto& sphere = o.AddComponent<engine::SphereCollider>();
       // A sphere stays round under an uneven scale by using the largest factor. Radius 1 * 3
       // gives x from 7 to 13, although the scale along x is 1.
       sphere.SetRadius(1.0f);
       return sphere;
     },
     Vec3(7.0f, -3.0f, -3.0f), Vec3(13.0f, 3.0f, 3.0f)},
    {"CapsuleAlongX", Vec3(1.0f),
     [](engine::SceneObject& o) -> Collider& {
       auto& capsule = o.AddComponent<engine::CapsuleCollider>();
       capsule.SetDirection(engine::CapsuleAxis::X);
       // The height includes the round ends, so 4 gives 10 - 2 to 10 + 2 along x. The radius keeps
       // its default of 0.5.
       capsule.SetHeight(4.0f);
       return capsule;
     },
     Vec3(8.0f, -0.5f, -0.5f), Vec3(12.0f, 0.5f, 0.5f)},
    {"ShortCapsuleIsASphere", Vec3(1.0f),
     [](engine::SceneObject& o) -> Collider& {
       auto& capsule = o.AddComponent<engine::CapsuleCollider>();
       // A height of 0.5 is less than the diameter of 1, so no straight part remains and the
       // bounds are those of a sphere of radius 0.5.
       capsule.SetHeight(0.5f);
       return capsule;
     },
     Vec3(9.5f, -0.5f, -0.5f), Vec3(10.5f, 0.5f, 0.5f)},
    {"ConcaveMesh", Vec3(2.0f),
     [](engine::SceneObject& o) -> Collider& {
       auto& mesh = o.AddComponent<engine::MeshCollider>();
       // Scaling by 2 about the object's origin moves the base edges from 1 to 2 and the apex from
       // 2 to 4, while the base stays at y = 0.
       mesh.SetMesh(PhysicsCollidersTest::Pyramid());
       return mesh;
     },
     Vec3(8.0f, 0.0f, -2.0f), Vec3(12.0f, 4.0f, 2.0f)},
};

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsColliderShapeTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ShapeCase>& caseInfo) { return caseInfo.param.name; });

TEST_F(PhysicsCollidersTest, NegativeSizesAreRefused) {
  engine::SceneObject& object = Object("odd", Vec3(0.0f));
  auto& sphere = Sphere(object, 1.0f);
  // The expected error is announced before the call that logs it. The setter must then leave the
  // old radius in place.
  test_support::ExpectErrorLog("SphereCollider on \"odd\": radius -1 refused");
  sphere.SetRadius(-1.0f);
  EXPECT_FLOAT_EQ(sphere.Radius(), 1.0f);
  auto& capsule = object.AddComponent<engine::CapsuleCollider>();
  test_support::ExpectErrorLog("CapsuleCollider on \"odd\": radius -2 refused");
  capsule.SetRadius(-2.0f);
  test_support::ExpectErrorLog("CapsuleCollider on \"odd\": height nan refused");
  // NaN compares false with every number, so a plain test for a height below zero would let it
  // through.
  capsule.SetHeight(std::nanf(""));
  EXPECT_FLOAT_EQ(capsule.Radius(), 0.5f);
  EXPECT_FLOAT_EQ(capsule.Height(), 2.0f);
}

TEST_F(PhysicsCollidersTest, ThinBoxIsHitAtItsSurface) {
  engine::SceneObject& plate = Object("plate", Vec3(0.0f));
  Box(plate, Vec3(2.0f, 0.02f, 2.0f));
  const auto hit = world.Raycast(Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 5.0f);
  ASSERT_TRUE(hit);
  // The top face is at half the thickness, 0.02 / 2 = 0.01.
  EXPECT_NEAR(hit->point.y, 0.01f, 1e-3f);
}

TEST_F(PhysicsCollidersTest, ConvexMeshCollidesAsItsHull) {
  engine::SceneObject& object = Object("pyramid", Vec3(0.0f));
  auto& mesh = object.AddComponent<engine::MeshCollider>();
  mesh.SetMesh(Pyramid());
  mesh.SetConvex(true);
  // Inside the hull, where a concave mesh has no triangle to touch.
  EXPECT_TRUE(world.CheckSphere(Vec3(0.0f, 0.5f, 0.0f), 0.1f));
  // Back to bare triangles: at y = 0.5 the sides are 0.75 out from the axis and the base is 0.5
  // below, both out of reach of a sphere of radius 0.1.
  mesh.SetConvex(false);
  EXPECT_FALSE(world.CheckSphere(Vec3(0.0f, 0.5f, 0.0f), 0.1f));
}

TEST_F(PhysicsCollidersTest, BrokenMeshIsLoggedAndTakesNoPart) {
  engine::SceneObject& object = Object("broken", Vec3(0.0f));
  // This has to come before AddComponent, because adding the collider without a mesh already logs
  // the error.
  test_support::ExpectErrorLog("MeshCollider on \"broken\" has no mesh");
  auto& mesh = object.AddComponent<engine::MeshCollider>();
  EXPECT_FALSE(world.CheckSphere(Vec3(0.0f), 5.0f));

  auto bad = Pyramid();
  // The five vertices have indices 0 to 4, so building a shape with 9 would read past the end of
  // the list.
  bad->triangles.back() = 9;
  test_support::ExpectErrorLog("triangle index 9 is outside the 5 vertices");
  mesh.SetMesh(bad);
  EXPECT_FALSE(world.CheckSphere(Vec3(0.0f), 5.0f));
  // With no shape built, the bounds collapse to zero size.
  ExpectBounds(mesh.Bounds(), Vec3(0.0f), Vec3(0.0f));
}

TEST_F(PhysicsCollidersTest, CollidersBelowABodyMoveWithItUpToTheNextBody) {
  engine::SceneObject& cart = Object("cart", Vec3(0.0f, 10.0f, 0.0f));
  // The position is in world space even with a parent, so the wheel starts level with the cart and
  // 1 to its side.
  engine::SceneObject& wheel = Object("wheel", Vec3(1.0f, 10.0f, 0.0f), &cart);
  Collider& wheelSphere = Sphere(wheel, 0.5f);
  engine::SceneObject& rider = Object("rider", Vec3(0.0f, 11.0f, 0.0f), &cart);
  Collider& riderBox = Box(rider, Vec3(0.5f));
  EXPECT_EQ(wheelSphere.AttachedRigidbody(), nullptr);

  // Bodies added later take over colliders that already exist. The wheel has no body of its own
  // and joins the cart's, while the rider's own body claims its box.
  engine::Rigidbody& cartBody = Body(cart, false);
  engine::Rigidbody& riderBody = Body(rider, true);
  EXPECT_EQ(wheelSphere.AttachedRigidbody(), &cartBody);
  EXPECT_EQ(riderBox.AttachedRigidbody(), &riderBody);
  Frames(25);
  const float fallen = 10.0f - cart.GetTransform().Position().y;
  EXPECT_GT(fallen, 1.0f);
  // The wheel keeps its offset from the cart, so its centre drops by the same distance and its x
  // stays at 1.
  EXPECT_NEAR(wheelSphere.Bounds().Center().y, 10.0f - fallen, 1e-3f);
  EXPECT_NEAR(wheelSphere.Bounds().Center().x, 1.0f, 1e-3f);
}

TEST_F(PhysicsCollidersTest, BodyAddedLaterTakesTheStaticCollidersBelowItAtOnce) {
  engine::SceneObject& post = Object("post", Vec3(0.0f));
  Box(post, Vec3(1.0f));
  engine::SceneObject& runner = Object("runner", Vec3(0.0f));
  engine::SceneObject& sensor = Object("sensor", Vec3(0.0f), &runner);
  Sphere(sensor, 0.5f, true);
  Probe(sensor);
  Frames(2);
  EXPECT_TRUE(log.empty());  // two static colliders never meet
  Body(runner, true);        // standing still: nothing moves the sensor
  // The body is kinematic and does not fall, so the contact can come only from the sensor now
  // belonging to a body.
  Frames(1);
  EXPECT_EQ(log, (physics_test::ContactLog{"sensor.OnTriggerEnter(post)"}));
}

TEST_F(PhysicsCollidersTest, RemovingTheBodyLeavesItsCollidersStatic) {
  engine::SceneObject& crate = Object("crate", Vec3(0.0f, 10.0f, 0.0f));
  Collider& box = Box(crate, Vec3(1.0f));
  engine::Rigidbody& body = Body(crate, false);
  Frames(10);
  runtime.Destroy(body);
  Frames(1);
  // Read one frame after the Destroy, so that any last movement in that frame is not mistaken for
  // the crate still falling.
  const float y = crate.GetTransform().Position().y;
  Frames(10);
  EXPECT_FLOAT_EQ(crate.GetTransform().Position().y, y);
  EXPECT_EQ(box.AttachedRigidbody(), nullptr);
  const auto hit = world.Raycast(Vec3(0.0f, 20.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 30.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &box);
  // The ray meets the top face, half the box's size of 1 above its centre. The collider must
  // therefore be where the crate stopped and not at its starting height of 10.
  EXPECT_NEAR(hit->point.y, y + 0.5f, 1e-3f);
}

TEST_F(PhysicsCollidersTest, ScaleChangeRebuildsTheShape) {
  engine::SceneObject& object = Object("grower", Vec3(0.0f));
  Collider& box = Box(object, Vec3(1.0f));
  Frames(1);
  // Nothing is called on the collider itself; the new scale has to reach it through the transform.
  // A size of 1 * 4 then gives bounds from -2 to 2.
  object.GetTransform().SetLocalScale(Vec3(4.0f));
  Frames(1);
  ExpectBounds(box.Bounds(), Vec3(-2.0f), Vec3(2.0f));
}

TEST_F(PhysicsCollidersTest, TypesAreNamedForContentAndClonedWithTheirFields) {
  engine::RegisterPhysicsTypes();
  for (const char* name :
       {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "Rigidbody", "CollisionMesh"}) {
    EXPECT_NE(engine::Registry().Find(name), nullptr) << name;
  }
  const engine::TypeInfo& box = engine::TypeOf<engine::BoxCollider>();
  EXPECT_NE(box.FindField("isTrigger"), nullptr);
  EXPECT_NE(box.FindField("center"), nullptr);
  EXPECT_NE(box.FindField("size"), nullptr);

  engine::SceneObject& original = Object("original", Vec3(0.0f));
  // The three sizes differ, so an axis swapped or dropped while cloning would show.
  engine::BoxCollider& trigger = Box(original, Vec3(1.0f, 2.0f, 3.0f), true);
  trigger.SetCenter(Vec3(0.0f, 1.0f, 0.0f));
  engine::Rigidbody& body = Body(original, true);
  body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionY);
  body.SetMass(7.0f);
  engine::SceneObject& clone = runtime.Instantiate(original);
  auto* clonedBox = clone.GetComponent<engine::BoxCollider>();
  auto* clonedBody = clone.GetComponent<engine::Rigidbody>();
  // The checks below dereference both pointers, so a missing component has to end the test here.
  ASSERT_TRUE(clonedBox && clonedBody);
  EXPECT_TRUE(clonedBox->IsTrigger());
  EXPECT_EQ(clonedBox->Size(), Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(clonedBox->Center(), Vec3(0.0f, 1.0f, 0.0f));
  EXPECT_TRUE(clonedBody->IsKinematic());
  EXPECT_EQ(clonedBody->Constraints(), body.Constraints());
  EXPECT_FLOAT_EQ(clonedBody->Mass(), 7.0f);
}

}  // namespace
