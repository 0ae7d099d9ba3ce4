/*
 * Checks how a junction is placed between two splines and how its node is tied to both. Each test
 * builds linear splines in an empty runtime, calls Connect() and reads the result from the
 * junction's transform, the node at each spline point and the node's own connection list. The node
 * and the connection sit on the same junction object, so the pose that is checked is also the
 * node's.
 */
#include "game/run/segments/segment_connection.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/runtime.h"
#include "engine/splines/node.h"
#include "engine/splines/spline_computer.h"
#include "tests/game/run/segments/segment_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using segments_test::Points;

class SegmentConnect : public ::testing::Test {
 protected:
  // The points are local to the object: with position (0, 0, 11), a first point of (0, 0, 0)
  // starts the spline at z = 11 in the world.
  engine::SplineComputer& MakeSpline(const char* name, engine::Vec3 position, engine::Vec3 euler,
                                     std::vector<engine::SplinePoint> points) {
    engine::SceneObject& object = runtime.CreateObject(name);
    object.GetTransform().SetPose(position, engine::EulerDegrees(euler));
    auto& spline = object.AddComponent<engine::SplineComputer>();
    spline.SetType(engine::SplineType::Linear);
    spline.SetPoints(std::move(points));
    return spline;
  }

  // Members are initialised in declaration order and each initialiser uses the ones before it: the
  // runtime makes the junction, the junction holds the node, and the connection points to the
  // node. Keep this order.
  engine::Runtime runtime;
  engine::SceneObject& junction = runtime.CreateObject("Connection");
  engine::Node& node = junction.AddComponent<engine::Node>();
  // A reference member has to be bound when it is initialised, so a lambda called on the spot adds
  // the component and sets its node in one go.
  SegmentConnection& connection = [this]() -> SegmentConnection& {
    auto& c = junction.AddComponent<SegmentConnection>();
    c.node = &node;
    return c;
  }();
};

TEST_F(SegmentConnect, PutsTheJunctionHalfwayAndJoinsTheEndOfOneSplineToTheStartOfTheNext) {
  // The first spline ends at (0, 0, 10) heading +z; the second starts 1 unit further, turned 40 degrees.
  engine::SplineComputer& from = MakeSpline("From", {0, 0, 0}, {}, Points({{0, 0, 0}, {0, 0, 5}, {0, 0, 10}}));
  engine::SplineComputer& to = MakeSpline("To", {0, 0, 11}, {0, 40, 0}, Points({{0, 0, 0}, {0, 0, 10}}));

  connection.Connect(&from, &to);

  const engine::Transform& pose = junction.GetTransform();
  EXPECT_NEAR(glm::distance(pose.Position(), engine::Vec3(0, 0, 10.5f)), 0.0f, 1e-4f);
  // Halfway between heading +z and heading 40 degrees right: 20 degrees.
  const engine::Vec3 forward = pose.Forward();
  // With x first, atan2 measures the heading from +z towards +x: a forward of about (0.342, 0,
  // 0.940) gives 20 degrees.
  EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 20.0f, 0.05f);
  EXPECT_NEAR(forward.y, 0.0f, 1e-4f);

  // Only the two ends that meet take the node: point 2 is the last of three, point 0 the first of
  // the next spline. The outer ends stay free.
  EXPECT_EQ(from.GetNode(2), &node);
  EXPECT_EQ(from.GetNode(0), nullptr);
  EXPECT_EQ(to.GetNode(0), &node);
  EXPECT_EQ(to.GetNode(1), nullptr);
  ASSERT_EQ(node.Connections().size(), 2u);
  EXPECT_EQ(node.Connections()[0].spline.Get(), &from);
  EXPECT_EQ(node.Connections()[0].pointIndex, 2);
  EXPECT_EQ(node.Connections()[1].spline.Get(), &to);
  EXPECT_EQ(node.Connections()[1].pointIndex, 0);
}

TEST_F(SegmentConnect, BlendsOppositeSignQuaternionsAsTheSameRotation) {
  // Headings of 170 and -170 degrees are 20 degrees apart across the back: halfway is straight back.
  engine::SplineComputer& from = MakeSpline("From", {0, 0, 0}, {0, 170, 0}, Points({{0, 0, 0}, {0, 0, 10}}));
  // Starts exactly where the first spline ends, which leaves the rotation as the only thing to
  // blend.
  engine::SplineComputer& to =
      MakeSpline("To", from.PointWorldPosition(1), {0, -170, 0}, Points({{0, 0, 0}, {0, 0, 10}}));

  connection.Connect(&from, &to);

  const engine::Vec3 forward = junction.GetTransform().Forward();
  // As (w, y) the two rotations are about (0.087, 0.996) and (0.087, -0.996). Added as they stand,
  // the y parts cancel and the result faces +z; with one sign flipped first, the w parts cancel
  // and it faces -z.
  EXPECT_NEAR(forward.z, -1.0f, 1e-3f);
}

TEST_F(SegmentConnect, RefusesMissingSplinesAndANodelessJunction) {
  engine::SplineComputer& from = MakeSpline("From", {}, {}, Points({{0, 0, 0}, {0, 0, 10}}));
  engine::SplineComputer& empty = MakeSpline("Empty", {}, {}, {});
  // A pose that no connection here would produce, so the check at the end shows that refused calls
  // moved nothing.
  junction.GetTransform().SetPosition({5, 5, 5});

  test_support::ExpectErrorLog("needs two splines with points");
  connection.Connect(&from, nullptr);
  test_support::ExpectErrorLog("needs two splines with points");
  connection.Connect(&from, &empty);
  connection.node = nullptr;
  test_support::ExpectErrorLog("has no node");
  // The spline is valid for both arguments, so the missing node is the only reason left to refuse.
  connection.Connect(&from, &from);

  EXPECT_EQ(junction.GetTransform().Position(), engine::Vec3(5, 5, 5));
  EXPECT_EQ(from.GetNode(1), nullptr);
}

}  // namespace
