/*
 * Checks junctions between splines: a node ties a point of one spline to a point of another, and a
 * follower that runs over such a point reports the pass to its listeners. The fixture lays two
 * splines end to end with one node between them. The tests look at a link from both sides, the
 * node's connections and the spline's own lookup, because adding, removing, destroying and cloning
 * must keep the two in step. The runner tests register their listener before running frames, as
 * passes are reported while the follower moves.
 */
#include "engine/splines/node.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/runtime.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "tests/engine/splines/spline_test_support.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Node;
using engine::NodeConnection;
using engine::NodePass;
using engine::Runtime;
using engine::SceneObject;
using engine::SplineComputer;
using engine::SplineFollower;
using spline_test::ExpectNear;
using spline_test::MakeSpline;
using spline_test::PointsAt;

constexpr double FRAME = 1.0 / 60.0;

// Switches its follower onto the other spline of a junction at the current
// spline's end, keeping the distance run past the junction point (the game's
// runner does the same).
struct JunctionRider : engine::Component {
  // Must be set before frames run, since OnNode dereferences it without a check.
  SplineFollower* follower = nullptr;
  std::vector<NodePass> passes;

  // Acts on the first pass of the list and merely records the rest, so the list must not be empty.
  // The junction's connections are sorted into the one on the follower's current spline and the
  // other one; with more than two, the last other one wins.
  void OnNode(const std::vector<NodePass>& passed) {
    passes.insert(passes.end(), passed.begin(), passed.end());
    const NodeConnection* from = nullptr;
    const NodeConnection* to = nullptr;
    for (const NodeConnection& c : passed.front().connections) {
      (c.spline.Get() == follower->Spline() ? from : to) = &c;
    }
    // A junction at point 0 of the current spline is ignored; otherwise meeting b's first point
    // after the switch could send the follower back to a.
    if (!from || !to || from->pointIndex == 0) return;
    SplineComputer& current = *follower->Spline();
    // Measured before SetSpline, because Percent() has to be read while it still refers to the old
    // spline.
    const float past = current.CalculateLength(current.GetPointPercent(from->pointIndex), follower->Percent());
    follower->SetSpline(to->spline.Get());
    // Travel starts at 0.0, so the new spline has to be joined at its first point. With past = 0.3
    // on a 10-unit spline the follower lands at 0.03.
    follower->SetPercent(to->spline->Travel(0.0, past).percent);
  }
};

// Spline a runs 10 units along +z and b runs 10 units along +x from where a ends, so a's point 1
// and b's point 0 share the spot (0, 0, 10). The node connects a first, and the tests rely on that
// order.
struct SplinesNodes : testing::Test {
  Runtime runtime;
  SplineComputer& a = MakeSpline(runtime, "a", PointsAt({{0, 0, 0}, {0, 0, 10}}));
  SplineComputer& b = MakeSpline(runtime, "b", PointsAt({{0, 0, 10}, {10, 0, 10}}));
  Node& node = runtime.CreateObject("junction").AddComponent<Node>();

  void SetUp() override {
    node.AddConnection(a, 1);
    node.AddConnection(b, 0);
  }
};

TEST_F(SplinesNodes, EachSplineFindsTheNodeAtItsPoint) {
  EXPECT_EQ(a.GetNode(1), &node);
  EXPECT_EQ(a.GetNode(0), nullptr);
  EXPECT_EQ(b.GetNode(0), &node);
  ASSERT_EQ(node.Connections().size(), 2u);
  EXPECT_TRUE(node.HasConnection(a));
  EXPECT_TRUE(node.HasConnection(b));
}

// The runner moves 6 / 60 = 0.1 units a frame, uses 10 of its 18 units on a and has 8 left for b,
// hence 0.8. The tolerances 0.011 and 0.11 leave room for one lost step. Starting on b at its
// joined point must not count as a second pass.
TEST_F(SplinesNodes, CrossingAJunctionFiresOnceWithItsConnections) {
  SplineFollower& follower = runtime.CreateObject("runner").AddComponent<SplineFollower>();
  JunctionRider& rider = follower.Owner().AddComponent<JunctionRider>();
  rider.follower = &follower;
  follower.NodePassed().AddListener(
      engine::Listener<const std::vector<NodePass>&>::Bind(&rider, &JunctionRider::OnNode));
  follower.SetSpline(&a);
  follower.SetFollowSpeed(6);
  runtime.RunFrames(180, FRAME);  // 18 units: over the junction and on to the end of b

  ASSERT_EQ(rider.passes.size(), 1u);
  const NodePass& pass = rider.passes[0];
  EXPECT_EQ(pass.node.Get(), &node);
  EXPECT_EQ(pass.pointIndex, 1);
  EXPECT_DOUBLE_EQ(pass.percent, 1.0);
  ASSERT_EQ(pass.connections.size(), 2u);
  EXPECT_EQ(pass.connections[0].spline.Get(), &a);
  EXPECT_EQ(pass.connections[0].pointIndex, 1);
  EXPECT_EQ(pass.connections[1].spline.Get(), &b);
  EXPECT_EQ(pass.connections[1].pointIndex, 0);
  EXPECT_EQ(follower.Spline(), &b);
  EXPECT_NEAR(follower.Percent(), 0.8, 0.011);  // the frame that reaches the junction may end a step short
  ExpectNear(follower.GetTransform().Position(), {8, 0, 10}, 0.11f);
}

// Each run covers up to 30 units on a 20-unit spline, so the follower stops at the end and then
// comes all the way back. It crosses the middle once each way, which gives two entries of 1.
TEST_F(SplinesNodes, NodeInTheMiddleFiresInBothDirections) {
  SplineComputer& long_ = MakeSpline(runtime, "long", PointsAt({{5, 0, 0}, {5, 0, 10}, {5, 0, 20}}));
  Node& middle = runtime.CreateObject("middle").AddComponent<Node>();
  middle.AddConnection(long_, 1);
  SplineFollower& follower = runtime.CreateObject("runner").AddComponent<SplineFollower>();
  follower.SetSpline(&long_);
  follower.SetFollowSpeed(20);
  std::vector<int> points;
  follower.NodePassed().AddListener([&](const std::vector<NodePass>& passed) {
    for (const NodePass& p : passed) points.push_back(p.pointIndex);
  });
  runtime.RunFrames(90, FRAME);
  follower.SetFollowSpeed(-20);
  runtime.RunFrames(90, FRAME);
  EXPECT_EQ(points, (std::vector<int>{1, 1}));
}

// Spline a has only points 0 and 1, so joining point 2 is refused with an error, and joining point
// 1 again adds nothing. Removal has to clear both the node's list and the spline's lookup.
TEST_F(SplinesNodes, ConnectionsAreCheckedAndNotDoubled) {
  test_support::ExpectErrorLog("cannot join point 2 of spline \"a\"");
  node.AddConnection(a, 2);
  node.AddConnection(a, 1);
  EXPECT_EQ(node.Connections().size(), 2u);
  EXPECT_EQ(a.NodeLinks().size(), 1u);
  node.RemoveConnection(a, 1);
  EXPECT_EQ(a.GetNode(1), nullptr);
  EXPECT_FALSE(node.HasConnection(a));
}

// A destroyed spline has left the node's list after the next frame. For a destroyed node the
// lookup answers null at once, while the stored link is only required to be gone after a frame.
TEST_F(SplinesNodes, DestroyedEndsLeaveNoDanglingJunction) {
  runtime.Destroy(b.Owner());
  runtime.RunFrames(1, FRAME);
  ASSERT_EQ(node.Connections().size(), 1u);
  EXPECT_EQ(node.Connections()[0].spline.Get(), &a);
  runtime.Destroy(node.Owner());
  EXPECT_EQ(a.GetNode(1), nullptr);  // at once, before the end of the frame
  runtime.RunFrames(1, FRAME);
  EXPECT_TRUE(a.NodeLinks().empty());
}

// References inside a cloned tree must lead to the clones, or the copy's end would be tied to the
// template's track. The last check makes sure that the template keeps its own junction.
TEST_F(SplinesNodes, ClonedTreeJoinsItsOwnSplines) {
  SceneObject& piece = runtime.CreateObject("piece", &runtime.Templates());
  SplineComputer& track = runtime.CreateChild(piece, "track").AddComponent<SplineComputer>();
  track.SetPoints(PointsAt({{0, 0, 0}, {0, 0, 5}}));
  Node& end = runtime.CreateChild(piece, "end").AddComponent<Node>();
  end.AddConnection(track, 1);

  SceneObject& clone = runtime.Instantiate(piece);
  auto* clonedTrack = clone.Find("track")->GetComponent<SplineComputer>();
  auto* clonedEnd = clone.Find("end")->GetComponent<Node>();
  ASSERT_NE(clonedTrack, nullptr);
  ASSERT_NE(clonedEnd, nullptr);
  EXPECT_EQ(clonedTrack->GetNode(1), clonedEnd);
  ASSERT_EQ(clonedEnd->Connections().size(), 1u);
  EXPECT_EQ(clonedEnd->Connections()[0].spline.Get(), clonedTrack);
  EXPECT_EQ(track.GetNode(1), &end);
}

}  // namespace
