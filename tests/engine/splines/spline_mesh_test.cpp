/*
 * Checks the component that builds one mesh by laying copies of small meshes along a spline. A
 * channel holds the meshes, a piece count and a scale; the number of pieces comes from that count
 * or from the meshes' depth along z and the spline's length. Reading the mesh brings it up to date
 * after a change to the spline or the channels, and a frame does the same for a mesh collider on
 * the object. Faulty meshes, missing splines and bad channel numbers must give logged or empty
 * results. Vertex counts are the main measure, as a test tile has four vertices.
 */
#include "engine/splines/spline_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/runtime.h"
#include "engine/splines/spline_computer.h"
#include "tests/engine/splines/spline_test_support.h"
#include "tests/support/log_capture.h"

namespace {

using engine::MeshData;
using engine::Runtime;
using engine::SceneObject;
using engine::SplineComputer;
using engine::SplineMesh;
using engine::SplineMeshChannel;
using engine::SplinePoint;
using engine::SplineType;
using engine::Vec2;
using engine::Vec3;
using spline_test::BezierCircle;
using spline_test::ExpectNear;
using spline_test::MakeLine;
using spline_test::MakeSpline;

// A flat floor tile: two units wide (x -1..1), `depth` long (z 0..depth), facing up.
std::shared_ptr<const MeshData> Tile(float depth) {
  auto tile = std::make_shared<MeshData>();
  // The near edge comes first and the far edge second, left before right. The checks for meeting
  // pieces and for the first and last vertex depend on this order.
  tile->vertices = {{-1, 0, 0}, {1, 0, 0}, {-1, 0, depth}, {1, 0, depth}};
  tile->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
  tile->uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  // Both triangles wind so that their cross product points to +y, matching the normals; a downward
  // ray therefore meets their front.
  tile->indices = {0, 2, 1, 1, 2, 3};
  return tile;
}

// A count of 0 leaves the number of pieces to the mesh component, which derives it from the depth
// of the meshes.
SplineMeshChannel ChannelOf(std::vector<std::shared_ptr<const MeshData>> meshes, int count = 0) {
  SplineMeshChannel channel;
  channel.meshes = std::move(meshes);
  channel.count = count;
  return channel;
}

struct SplinesMesh : testing::Test {
  Runtime runtime;

  // The mesh component sits on the spline's own object and gets no SetSpline call, so it has to
  // find the spline there by itself.
  SplineMesh& AddFloor(SplineComputer& spline, SplineMeshChannel channel) {
    SplineMesh& floor = spline.Owner().AddComponent<SplineMesh>();
    floor.AddChannel(std::move(channel));
    return floor;
  }
};

// Pieces are stretched or squeezed to fill the spline without a gap, and at least one is laid. A
// depth of 3 on 10 units gives 10 / 3 = 3.33, so three pieces, each stretched to 3.33 units.
TEST_F(SplinesMesh, PiecesCoverTheWholeSpline) {
  struct Case {
    const char* name;
    float depth;
    int count;
    int pieces;
  };
  const std::vector<Case> cases = {
      {"unit tiles fit exactly", 1, 0, 10},
      {"long tiles: the closest count", 3, 0, 3},  // 3 x 3 = 9 is closer to 10 than 12
      {"tiles longer than the spline", 25, 0, 1},
      {"given count stretches the tiles", 1, 4, 4},
  };
  for (const Case& c : cases) {
    SplineComputer& line = MakeLine(runtime, 10, c.name);
    const MeshData& mesh = AddFloor(line, ChannelOf({Tile(c.depth)}, c.count)).Mesh();
    ASSERT_EQ(mesh.vertices.size(), 4u * c.pieces) << c.name;
    ASSERT_EQ(mesh.TriangleCount(), 2u * c.pieces) << c.name;
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    ASSERT_EQ(mesh.uvs.size(), mesh.vertices.size());
    // The lowest and highest z must match the ends of the line, so no piece stops short or runs
    // over.
    const auto [low, high] = std::minmax_element(mesh.vertices.begin(), mesh.vertices.end(),
                                                 [](const Vec3& a, const Vec3& b) { return a.z < b.z; });
    EXPECT_NEAR(low->z, 0.0f, 1e-4f) << c.name;
    EXPECT_NEAR(high->z, 10.0f, 1e-4f) << c.name;
    // Consecutive pieces meet: piece k ends where piece k + 1 starts.
    for (int k = 0; k + 1 < c.pieces; ++k) {
      // Vertex 4k + 2 is the left corner of piece k's far edge, and 4(k + 1) is the left corner of
      // the next piece's near edge.
      ExpectNear(mesh.vertices[4 * k + 2], mesh.vertices[4 * (k + 1)], 1e-4f, c.name);
    }
    for (const std::uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size()) << c.name;
  }
}

// A closed circle bends the tiles at each step, and point size, channel scale and offset act
// together. The offset only lifts the floor by 0.25, so the normals still point straight up.
TEST_F(SplinesMesh, BendsWithTheSplineAndTakesSizeScaleAndOffset) {
  std::vector<SplinePoint> circle = BezierCircle(10);
  for (SplinePoint& p : circle) p.size = 2;
  SplineComputer& ring = MakeSpline(runtime, "ring", circle, SplineType::Bezier, true);
  SplineMeshChannel channel = ChannelOf({Tile(1)});
  channel.scale = Vec2(0.5f, 1);
  SplineMesh& floor = AddFloor(ring, channel);
  floor.SetOffset({0, 0.25f, 0});
  const MeshData& mesh = floor.Mesh();
  ASSERT_FALSE(mesh.Empty());
  // Half-width 1 x scale 0.5 x size 2 = 1: the edges lie 1 unit inside and outside the ring.
  for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
    const Vec3 p = mesh.vertices[v];
    const float radius = glm::length(Vec2(p.x, p.z));
    // A tile has no vertices on its centre line, so each one must lie on the inner or the outer
    // edge. The 0.05 allows for the curve being approximated by samples.
    ASSERT_TRUE(std::abs(radius - 9.0f) < 0.05f || std::abs(radius - 11.0f) < 0.05f) << radius;
    ASSERT_NEAR(p.y, 0.25f, 1e-4f);
    ExpectNear(mesh.normals[v], {0, 1, 0}, 1e-4f);
  }
}

// The line runs from z = 0 to 10 in the world while the floor object stands at z = 5, so the local
// vertices run from -5 to 5. Leaving out the conversion would shift the floor twice when it is
// drawn or collided with.
TEST_F(SplinesMesh, MeshIsInTheLocalSpaceOfItsObject) {
  SplineComputer& line = MakeLine(runtime, 10);
  SceneObject& floorObject = runtime.CreateObject("floor");
  floorObject.GetTransform().SetPosition({0, 0, 5});
  SplineMesh& floor = floorObject.AddComponent<SplineMesh>();
  // The floor is on a separate object here and has to be told which spline to follow.
  floor.SetSpline(&line);
  floor.AddChannel(ChannelOf({Tile(5)}));
  const MeshData& mesh = floor.Mesh();
  ASSERT_EQ(mesh.vertices.size(), 8u);
  ExpectNear(mesh.vertices.front(), {-1, 0, -5}, 1e-4f);
  ExpectNear(mesh.vertices.back(), {1, 0, 5}, 1e-4f);
}

// The version must stay the same while nothing changes and grow with each real change. Twenty
// units of unit tiles give 20 * 4 = 80 vertices; tiles of depth 4 give 5 * 4 = 20.
TEST_F(SplinesMesh, RebuildsWhenTheSplineOrItsChannelsChange) {
  SplineComputer& line = MakeLine(runtime, 10);
  SplineMesh& floor = AddFloor(line, ChannelOf({Tile(1)}));
  const auto first = floor.MeshVersion();
  floor.Mesh();
  EXPECT_EQ(floor.MeshVersion(), first);

  std::vector<SplinePoint> points = line.Points();
  points[1].position.z = 20;
  line.SetPoints(points);
  EXPECT_EQ(floor.Mesh().vertices.size(), 80u);
  const auto stretched = floor.MeshVersion();
  EXPECT_GT(stretched, first);

  // Swap the first mesh of the channel for another, as a track piece does when rebuilt.
  SplineMeshChannel channel = floor.GetChannel(0);
  // This edits a local copy of the channel; the component sees the new mesh only after SetChannel.
  channel.meshes.erase(channel.meshes.begin());
  channel.meshes.push_back(Tile(4));
  floor.SetChannel(0, channel);
  floor.RebuildImmediate();
  EXPECT_GT(floor.MeshVersion(), stretched);
  EXPECT_EQ(floor.Mesh().vertices.size(), 20u);
}

// Each faulty mesh is listed before a good tile in the same channel. It has to be dropped before
// pieces are dealt out, otherwise it would leave gaps: five tiles of depth 2 must fill all 10
// units, which makes 20 vertices.
TEST_F(SplinesMesh, FaultyPiecesAreLoggedAndSkipped) {
  struct Case {
    const char* name;
    std::shared_ptr<const MeshData> mesh;
    const char* error;
  };
  // Tile returns a pointer to const data, so each faulty variant starts as a copy that can be
  // changed. Index 9 is out of range for four vertices, and removing one index leaves five, which
  // is no whole number of triangles.
  auto indexPastEnd = std::make_shared<MeshData>(*Tile(1));
  indexPastEnd->indices[4] = 9;
  auto brokenTriangle = std::make_shared<MeshData>(*Tile(1));
  brokenTriangle->indices.pop_back();
  auto fewNormals = std::make_shared<MeshData>(*Tile(1));
  fewNormals->normals.pop_back();
  // With a depth of 0 the tile cannot be stretched to a length, since that would mean dividing by
  // zero.
  auto flat = std::make_shared<MeshData>(*Tile(0));
  const std::vector<Case> cases = {
      {"missing", nullptr, "is missing"},
      {"index past the vertices", indexPastEnd, "has indices past its vertices"},
      {"broken triangle", brokenTriangle, "not a multiple of 3"},
      {"normals missing", fewNormals, "normal count"},
      {"no depth", flat, "has no length along z"},
  };
  for (const Case& c : cases) {
    SplineComputer& line = MakeLine(runtime, 10, c.name);
    SplineMesh& floor = AddFloor(line, ChannelOf({c.mesh, Tile(2)}));
    test_support::ExpectErrorLog(c.error);
    const MeshData& mesh = floor.Mesh();
    EXPECT_EQ(mesh.vertices.size(), 20u) << c.name;  // the good tile still covers the spline
  }
}

// An object without a spline and a spline whose points coincide both give an empty mesh, with no
// piece squeezed to zero length.
TEST_F(SplinesMesh, WithoutASplineOrLengthTheMeshIsEmpty) {
  SplineMesh& alone = runtime.CreateObject("alone").AddComponent<SplineMesh>();
  alone.AddChannel(ChannelOf({Tile(1)}));
  EXPECT_TRUE(alone.Mesh().Empty());
  SplineComputer& dot = MakeSpline(runtime, "dot", spline_test::PointsAt({{1, 1, 1}, {1, 1, 1}}));
  EXPECT_TRUE(AddFloor(dot, ChannelOf({Tile(1)})).Mesh().Empty());
}

// A bad read returns an empty channel and a bad write changes nothing. Both are logged, and the
// channel count stays at 1.
TEST_F(SplinesMesh, ChannelAccessOutOfRangeIsLogged) {
  SplineMesh& floor = AddFloor(MakeLine(runtime, 10), ChannelOf({Tile(1)}));
  test_support::ExpectErrorLog("has no channel 3");
  EXPECT_TRUE(floor.GetChannel(3).meshes.empty());
  test_support::ExpectErrorLog("has no channel -1 to replace");
  floor.SetChannel(-1, {});
  EXPECT_EQ(floor.ChannelCount(), 1);
}

// The mesh component hands its result to a collider on the same object during the frame. The ray
// starts 5 units up, above x = 0.5 and z = 7, which is inside the two-unit-wide floor.
TEST_F(SplinesMesh, KeepsAMeshColliderOnItsObjectUpToDate) {
  SplineComputer& line = MakeLine(runtime, 10);
  auto& collider = line.Owner().AddComponent<engine::MeshCollider>();
  AddFloor(line, ChannelOf({Tile(1)}));
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(runtime);
  runtime.RunFrames(1);  // nothing reads the mesh: the frame builds it for the collider
  ASSERT_TRUE(collider.Mesh());
  EXPECT_EQ(collider.Mesh()->vertices.size(), 40u);
  auto hit = physics.Raycast({0.5f, 5, 7}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
  EXPECT_EQ(hit->collider, &collider);

  std::vector<SplinePoint> raised = line.Points();
  for (SplinePoint& p : raised) p.position.y += 2;
  line.SetPoints(raised);
  // Physics must see the new height after this one frame, although nothing asked for the mesh in
  // between; a stale collider would still answer with 0.
  runtime.RunFrames(1);
  hit = physics.Raycast({0.5f, 5, 7}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 2.0f, 1e-3f);
}

// Tiles of 0.0001 units would need 100,000 pieces on this line. The count stops at MAX_PIECES to
// bound memory and build time, and the cap is reported as a warning, not as an error.
TEST_F(SplinesMesh, TinyPiecesAreCappedAndLogged) {
  SplineComputer& line = MakeLine(runtime, 10);
  SplineMesh& floor = AddFloor(line, ChannelOf({Tile(1e-4f)}));
  EXPECT_EQ(floor.Mesh().vertices.size(), 4u * SplineMeshChannel::MAX_PIECES);
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "limits"));
}

}  // namespace
