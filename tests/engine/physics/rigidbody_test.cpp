// Rigid bodies: force modes, gravity, drag, constraints, kinematic motion and the
// write-back of dynamic bodies to their transforms.

#include <algorithm>
#include <cmath>

#include "tests/engine/physics/physics_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::RigidbodyConstraints;
using engine::Vec3;

// Builds the two props most tests here start from. One frame is one physics step of 0.02 s, so the
// expected distances below are speed times frames times 0.02.
class PhysicsRigidbodyTest : public physics_test::PhysicsFixture {
 protected:
  /// A dynamic ball of the given mass at the origin, gravity off.
  Rigidbody& FloatingBall(float mass) {
    engine::SceneObject& ball = Object("ball", Vec3(0.0f));
    Sphere(ball, 0.5f);
    Rigidbody& body = Body(ball, false);
    body.SetMass(mass);
    body.SetUseGravity(false);
    return body;
  }
  engine::SceneObject& Floor() {
    // The box is 1 tall and centred at y = -0.5, which puts its top face at y = 0; a unit box
    // placed at y = 0.5 therefore starts out resting on it.
    engine::SceneObject& floor = Object("floor", Vec3(0.0f, -0.5f, 0.0f));
    Box(floor, Vec3(40.0f, 1.0f, 40.0f));
    return floor;
  }
};

struct ForceCase {
  const char* name;
  ForceMode mode;
  float expectedSpeed;  // after one step of 0.02 s, mass 2, push of 4 on x
};

class PhysicsForceModeTest : public PhysicsRigidbodyTest, public testing::WithParamInterface<ForceCase> {};

TEST_P(PhysicsForceModeTest, ChangesTheVelocityAsItsModeSays) {
  Rigidbody& body = FloatingBall(2.0f);
  Frames(1);
  body.AddForce(Vec3(4.0f, 0.0f, 0.0f), GetParam().mode);
  Frames(1);
  EXPECT_NEAR(body.Velocity().x, GetParam().expectedSpeed, 1e-4f);
  // A force that stayed applied would double the speed here, from 0.04 to 0.08 in the Force case.
  Frames(1);  // forces last one step, impulses stay
  EXPECT_NEAR(body.Velocity().x, GetParam().expectedSpeed, 1e-4f);
}

// With a push of 4 and a mass of 2 the speeds are 0.04, 0.08, 2 and 4: Force and Impulse divide by
// the mass, Force and Acceleration multiply by the step.
INSTANTIATE_TEST_SUITE_P(Modes, PhysicsForceModeTest,
                         testing::Values(ForceCase{"Force", ForceMode::Force, 4.0f / 2.0f * 0.02f},
                                         ForceCase{"Acceleration", ForceMode::Acceleration, 4.0f * 0.02f},
                                         ForceCase{"Impulse", ForceMode::Impulse, 4.0f / 2.0f},
                                         ForceCase{"VelocityChange", ForceMode::VelocityChange, 4.0f}),
                         [](const testing::TestParamInfo<ForceCase>& caseInfo) { return caseInfo.param.name; });

TEST_F(PhysicsRigidbodyTest, ForcesDoNotMoveKinematicOrDisabledBodies) {
  Rigidbody& body = FloatingBall(1.0f);
  body.SetKinematic(true);
  body.AddForce(Vec3(10.0f, 0.0f, 0.0f), ForceMode::VelocityChange);
  body.SetVelocity(Vec3(10.0f, 0.0f, 0.0f));
  Frames(5);
  // At 10 units per second a body that took either call would have moved 1 unit in the 5 frames.
  EXPECT_NEAR(body.GetTransform().Position().x, 0.0f, 1e-6f);

  body.SetKinematic(false);
  body.SetEnabled(false);
  // The push arrives while the body is disabled and must be dropped, not stored up and released
  // when it is enabled again.
  body.AddForce(Vec3(10.0f, 0.0f, 0.0f), ForceMode::VelocityChange);
  body.SetEnabled(true);
  Frames(5);
  EXPECT_NEAR(body.GetTransform().Position().x, 0.0f, 1e-6f);
}

TEST_F(PhysicsRigidbodyTest, GravityPullsDynamicBodiesUnlessSwitchedOff) {
  Rigidbody& falling = FloatingBall(1.0f);
  falling.SetUseGravity(true);
  Frames(50);  // one second
  // The tolerance leaves room for stepwise integration: updating velocity before position gives
  // 9.81 * 0.0004 * (1 + 2 + ... + 50) = 5.003 rather than the exact 4.905.
  EXPECT_NEAR(falling.GetTransform().Position().y, -4.905f, 0.15f);
  EXPECT_NEAR(falling.Velocity().y, -9.81f, 1e-3f);
  falling.SetUseGravity(false);
  const float y = falling.GetTransform().Position().y;
  // Switching gravity off does not take away the speed already gained, so it is cleared here;
  // otherwise the ball would go on falling at 9.81.
  falling.SetVelocity(Vec3(0.0f));
  Frames(10);
  EXPECT_FLOAT_EQ(falling.GetTransform().Position().y, y);
}

TEST_F(PhysicsRigidbodyTest, DragTakesItsShareOfTheVelocityEachStep) {
  Rigidbody& body = FloatingBall(1.0f);
  body.SetDrag(5.0f);
  body.SetVelocity(Vec3(10.0f, 0.0f, 0.0f));
  Frames(1);
  // Drag 5 over a 0.02 s step takes a tenth of the speed, so 10 becomes 9.
  EXPECT_NEAR(body.Velocity().x, 10.0f * (1.0f - 5.0f * 0.02f), 1e-4f);
  test_support::ExpectErrorLog("drag -1 refused");
  body.SetDrag(-1.0f);
  // A refused value leaves the last good one in place.
  EXPECT_FLOAT_EQ(body.Drag(), 5.0f);
}

TEST_F(PhysicsRigidbodyTest, FrozenAxesStayPut) {
  Floor();
  // A box balanced on one edge topples unless its rotation is frozen.
  const auto drop = [&](const std::string& name, float x, RigidbodyConstraints constraints) -> Rigidbody& {
    engine::SceneObject& box = Object(name, Vec3(x, 1.0f, 0.0f));
    // Tilted by 30 degrees, the unit box reaches 0.5 * (cos 30 + sin 30) = 0.683 below its centre,
    // so its lowest edge starts about 0.32 above the floor and lands first.
    box.GetTransform().SetRotation(engine::AngleAxis(30.0f, engine::kForward));
    Box(box, Vec3(1.0f));
    Rigidbody& body = Body(box, false);
    body.SetConstraints(constraints);
    return body;
  };
  Rigidbody& free = drop("free", -5.0f, RigidbodyConstraints::None);
  Rigidbody& upright = drop("upright", 5.0f, RigidbodyConstraints::FreezeRotation);
  Frames(150);
  // Lying on a face: one of its axes points straight up.
  const engine::Transform& fallen = free.GetTransform();
  // Which face it ends on is left open. The tilt is about the forward axis, so a topple brings
  // either up or right to the vertical, pointing up or down, hence the larger of the two absolute
  // values.
  EXPECT_GT(std::max(std::abs(fallen.Up().y), std::abs(fallen.Right().y)), 0.999f);
  EXPECT_NEAR(upright.GetTransform().EulerAngles().z, 30.0f, 0.01f);

  Rigidbody& hovering = FloatingBall(1.0f);
  hovering.GetTransform().SetPosition(Vec3(0.0f, 5.0f, 10.0f));
  hovering.SetUseGravity(true);
  // Only y is frozen: gravity must not pull the ball down, while the push still carries it 1 * 10
  // * 0.02 = 0.2 along x.
  hovering.SetConstraints(RigidbodyConstraints::FreezePositionY);
  hovering.AddForce(Vec3(1.0f, 0.0f, 0.0f), ForceMode::VelocityChange);
  Frames(10);
  EXPECT_FLOAT_EQ(hovering.GetTransform().Position().y, 5.0f);
  EXPECT_NEAR(hovering.GetTransform().Position().x, 0.2f, 1e-4f);
}

TEST_F(PhysicsRigidbodyTest, DynamicBodyMovesItsTransformAndSettingTheTransformTeleportsIt) {
  Rigidbody& body = FloatingBall(1.0f);
  body.SetVelocity(Vec3(1.0f, 0.0f, 0.0f));
  Frames(10);
  EXPECT_NEAR(body.GetTransform().Position().x, 0.2f, 1e-4f);
  body.GetTransform().SetPosition(Vec3(5.0f, 0.0f, 0.0f));
  Frames(1);
  // One step from the new place gives 5 + 0.02. Had the write-back overruled the assignment, x
  // would be near 0.22. The speed survives the teleport.
  EXPECT_NEAR(body.GetTransform().Position().x, 5.02f, 1e-4f);
  EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-4f);
}

TEST_F(PhysicsRigidbodyTest, NestedDynamicBodiesAreWrittenBackParentsFirst) {
  engine::SceneObject& parent = Object("parent", Vec3(0.0f, 10.0f, 0.0f));
  engine::SceneObject& child = Object("child", Vec3(2.0f, 10.0f, 0.0f), &parent);
  // The child's body joins first, so a write-back in join order would move it before its parent.
  Body(child, false);
  Sphere(child, 0.5f);
  Body(parent, false);
  Sphere(parent, 0.5f);
  Frames(20);
  // Both bodies fall alike, so their offset must stay (2, 0). If the child were written first,
  // moving the parent afterwards would drag it along and add the parent's fall a second time.
  const Vec3 offset = child.GetTransform().Position() - parent.GetTransform().Position();
  EXPECT_NEAR(offset.x, 2.0f, 1e-4f);
  EXPECT_NEAR(offset.y, 0.0f, 1e-4f);
  // Guards against a pass where nothing moved: 20 frames of free fall cover roughly 0.8 units.
  EXPECT_LT(parent.GetTransform().Position().y, 9.5f);
}

TEST_F(PhysicsRigidbodyTest, KinematicBodyPushesDynamicOnesAndReportsItsMotion) {
  Floor();
  engine::SceneObject& crate = Object("crate", Vec3(0.0f, 0.5f, 2.0f));
  Box(crate, Vec3(1.0f));
  Rigidbody& crateBody = Body(crate, false);
  engine::SceneObject& pusher = Object("pusher", Vec3(0.0f, 0.5f, 0.0f));
  Box(pusher, Vec3(1.0f));
  Rigidbody& pusherBody = Body(pusher, true);
  Frames(20);  // settle
  for (int i = 0; i < 30; ++i) {
    // The pusher is moved through its transform, 0.1 per frame, which its body must report as 0.1
    // / 0.02 = 5 units per second. Its front face starts 1 unit short of the crate and travels 3,
    // ending at z = 3.5.
    pusher.GetTransform().Translate(Vec3(0.0f, 0.0f, 0.1f), true);
    Frames(1);
  }
  EXPECT_NEAR(pusherBody.Velocity().z, 5.0f, 1e-3f);
  EXPECT_GT(crate.GetTransform().Position().z, 3.0f);
  EXPECT_GT(crateBody.Velocity().z, 1.0f);
}

TEST_F(PhysicsRigidbodyTest, KinematicBodyTurnedDynamicStartsAtRest) {
  engine::SceneObject& ball = Object("ball", Vec3(0.0f));
  Sphere(ball, 0.5f);
  Rigidbody& body = Body(ball, true);
  for (int i = 0; i < 5; ++i) {
    ball.GetTransform().Translate(Vec3(0.2f, 0.0f, 0.0f), true);
    Frames(1);
  }
  ASSERT_NEAR(body.Velocity().x, 10.0f, 1e-3f);
  // The 10 units per second reported so far came from moving the transform (0.2 / 0.02); they must
  // not turn into momentum once the body is dynamic.
  body.SetKinematic(false);
  body.SetUseGravity(false);
  EXPECT_EQ(body.Velocity(), Vec3(0.0f));
  body.AddForce(Vec3(0.0f, 0.0f, -1.7f), ForceMode::VelocityChange);
  Frames(1);
  EXPECT_NEAR(body.Velocity().z, -1.7f, 1e-4f);
  EXPECT_NEAR(body.Velocity().x, 0.0f, 1e-4f);
}

TEST_F(PhysicsRigidbodyTest, VelocitySetBeforeTheBodyJoinsIsKept) {
  engine::SceneObject& ball = Object("ball", Vec3(0.0f));
  // Deactivated before the components are added, so the body has not joined the simulation when
  // its velocity is set. Once active, it covers 3 * 10 * 0.02 = 0.6.
  ball.SetActive(false);
  Sphere(ball, 0.5f);
  Rigidbody& body = Body(ball, false);
  body.SetUseGravity(false);
  body.SetVelocity(Vec3(0.0f, 0.0f, 3.0f));
  EXPECT_EQ(body.Velocity(), Vec3(0.0f, 0.0f, 3.0f));
  ball.SetActive(true);
  Frames(10);
  EXPECT_NEAR(ball.GetTransform().Position().z, 0.6f, 1e-4f);
}

// Bodies touching each other sleep and wake as one island.
TEST_F(PhysicsRigidbodyTest, RestingStackFallsAsleepAndWakesAsOneWhenPushed) {
  for (int i = 0; i < 20; ++i) Box(Object("post", Vec3(10.0f + i, 0.5f, 10.0f)), Vec3(1.0f));  // statics in between
  Floor();
  engine::SceneObject& bottom = Object("bottom", Vec3(0.0f, 0.5f, 0.0f));
  Box(bottom, Vec3(1.0f));
  Rigidbody& bottomBody = Body(bottom, false);
  engine::SceneObject& top = Object("top", Vec3(0.0f, 1.5f, 0.0f));
  Box(top, Vec3(1.0f));
  Body(top, false);
  Frames(200);
  // The floor and the posts have no body and must not be counted, here or in the count of 2 below.
  EXPECT_EQ(world.GetStats().awakeObjects, 0u);
  bottomBody.AddForce(Vec3(2.0f, 0.0f, 0.0f), ForceMode::VelocityChange);
  // At 2 units per second the bottom box moves at most 0.4 in these 10 frames, less than half its
  // width, so the top box still has support under its centre.
  Frames(10);
  EXPECT_EQ(world.GetStats().awakeObjects, 2u);
  EXPECT_GT(bottom.GetTransform().Position().x, 0.1f);
  EXPECT_GT(top.GetTransform().Position().x, 0.02f);  // carried along, not left asleep in the air
  EXPECT_GT(top.GetTransform().Position().y, 1.4f);
}

TEST_F(PhysicsRigidbodyTest, MassMustBePositiveAndFinite) {
  Rigidbody& body = FloatingBall(3.0f);
  test_support::ExpectErrorLog("mass 0 refused");
  body.SetMass(0.0f);
  test_support::ExpectErrorLog("mass inf refused");
  body.SetMass(INFINITY);
  EXPECT_FLOAT_EQ(body.Mass(), 3.0f);
  body.AddForce(Vec3(3.0f, 0.0f, 0.0f), ForceMode::Impulse);
  // 3 / 3 = 1 shows that the old mass is also the one used for impulses, not just the one
  // reported. No frame runs in between, so the impulse must show in the velocity at once.
  EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-5f);
}

}  // namespace
