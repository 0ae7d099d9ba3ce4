/*
 * Checks mesh data on the CPU: generated shapes, meshes built from raw streams, assets and
 * combined meshes. One table of shapes runs through two parameterised tests, which build each mesh
 * anew and check its normals, its winding and its bounds. The remaining tests feed in broken or
 * partial data and check that it is refused, skipped or replaced, announcing the expected error
 * log before the call that causes it.
 */
#include "engine/render/primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/mesh.h"
#include "engine/render/mesh_asset.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Mesh;
using engine::Vec3;

// One row of the shape table. The mesh is made by a function, so it is built inside the test that
// uses it and not while tests are being registered.
struct PrimitiveCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  std::string name;
  std::function<std::shared_ptr<Mesh>()> make;
  Vec3 size;    // expected bounds
  // Must be false for flat shapes: their triangles lie in one plane with the centre, so the
  // outward check would come to zero and fail.
  bool closed;  // a solid whose faces all point away from its centre
  // Rows that leave this out are expected to be centred on the origin.
  Vec3 centre{0.0f};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. Without it a failing case is printed as raw bytes.
void PrintTo(const PrimitiveCase& c, std::ostream* out) { *out << c.name; }

class RenderPrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(RenderPrimitiveTest, IsValidWithOutwardUnitNormalsAndMatchingWinding) {
  const std::shared_ptr<Mesh> mesh = GetParam().make();
  ASSERT_TRUE(mesh);
  // Validate returns a description of the problem, empty for a valid mesh.
  EXPECT_EQ(mesh->Validate(), "");
  ASSERT_GT(mesh->TriangleCount(), 0u);
  ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
  ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
  for (const Vec3& normal : mesh->normals) EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);

  // The centre of the bounds, not the origin, since a shape need not be centred on the origin.
  const Vec3 centre = mesh->ComputeBounds().Center();
  int facesChecked = 0;
  for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
    const Vec3 a = mesh->positions[mesh->indices[i]], b = mesh->positions[mesh->indices[i + 1]],
               c = mesh->positions[mesh->indices[i + 2]];
    // The cross product points to the side from which a, b, c run anticlockwise in a right-handed
    // view, and its length is twice the triangle's area.
    const Vec3 face = glm::cross(b - a, c - a);
    // A triangle without area has no direction to test. The count below makes sure that not every
    // face was passed over this way.
    if (glm::length(face) < 1e-7f) continue;  // pole rows of round shapes
    ++facesChecked;
    const Vec3 vertexNormals =
        mesh->normals[mesh->indices[i]] + mesh->normals[mesh->indices[i + 1]] + mesh->normals[mesh->indices[i + 2]];
    // The sum of the three normals stands for the side the surface claims to face; at curved or
    // rounded parts the single normals differ from the face's own.
    ASSERT_GT(glm::dot(face, vertexNormals), 0.0f) << "triangle " << i / 3 << " winds against its normals";
    if (GetParam().closed) {
      // In a convex solid the way from the centre to a face's middle agrees with the outward
      // direction, so a negative product means the face is turned in.
      ASSERT_GT(glm::dot(face, (a + b + c) / 3.0f - centre), 0.0f) << "triangle " << i / 3 << " faces inwards";
    }
  }
  EXPECT_GT(facesChecked, 0);
}

// Also covers requests that can't be met as given, where the table holds the size the shape should
// have instead.
TEST_P(RenderPrimitiveTest, SpansItsRequestedSize) {
  const engine::Bounds bounds = GetParam().make()->ComputeBounds();
  const Vec3 size = bounds.Size();
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(size[axis], GetParam().size[axis], 1e-3f) << "axis " << axis;
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(bounds.Center()[axis], GetParam().centre[axis], 1e-3f) << "axis " << axis;
  }
}

namespace P = engine::Primitives;

// Round shapes use 12 or 16 segments, multiples of four, so vertices fall on both axes and the
// bounds reach the full diameter. The sphere raised to 3 segments has corners 120 degrees apart: x
// spans the square root of 3, z runs from -0.5 to 1, which is 1.5 wide and centred on 0.25. A
// capsule of height 0.2 with radius 0.5 can't be lower than its two caps, so it comes out 1 high.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RenderPrimitiveTest,
    ::testing::Values(PrimitiveCase{"Box",
                                    [] {
                                      return P::Box({2.0f, 1.0f, 3.0f});
                                    },
                                    {2.0f, 1.0f, 3.0f},
                                    true},
                      PrimitiveCase{"RoundedBox",
                                    [] {
                                      return P::RoundedBox({2.0f, 1.0f, 3.0f}, 0.2f, 3);
                                    },
                                    {2.0f, 1.0f, 3.0f},
                                    true},
                      PrimitiveCase{"RoundedBoxRadiusTooLarge",
                                    [] {
                                      // A radius of 5 can't fit in a unit box; the outer size must
                                      // stay 1 all the same.
                                      return P::RoundedBox({1.0f, 1.0f, 1.0f}, 5.0f, 4);
                                    },
                                    {1.0f, 1.0f, 1.0f},
                                    true},
                      PrimitiveCase{"Sphere", [] { return P::Sphere(0.5f, 16, 8); }, {1.0f, 1.0f, 1.0f}, true},
                      // Raised to 3 segments and 2 rings: a double pyramid on a triangle.
                      PrimitiveCase{"SphereTooFewSegments",
                                    [] { return P::Sphere(1.0f, 0, 0); },
                                    {std::sqrt(3.0f), 2.0f, 1.5f},
                                    true,
                                    {0.0f, 0.0f, 0.25f}},
                      PrimitiveCase{"Cylinder", [] { return P::Cylinder(0.5f, 2.0f, 12); }, {1.0f, 2.0f, 1.0f}, true},
                      PrimitiveCase{"Capsule", [] { return P::Capsule(0.5f, 3.0f, 12, 4); }, {1.0f, 3.0f, 1.0f}, true},
                      PrimitiveCase{"CapsuleShorterThanItsCaps",
                                    [] { return P::Capsule(0.5f, 0.2f, 12, 4); },
                                    {1.0f, 1.0f, 1.0f},
                                    true},
                      PrimitiveCase{"Cone", [] { return P::Cone(0.5f, 2.0f, 12); }, {1.0f, 2.0f, 1.0f}, true},
                      PrimitiveCase{"Plane",
                                    [] {
                                      // Lies flat in x and z, so the second number of the size is
                                      // its depth.
                                      return P::Plane({4.0f, 2.0f}, 3);
                                    },
                                    {4.0f, 0.0f, 2.0f},
                                    false},
                      PrimitiveCase{"Quad",
                                    [] {
                                      // Stands upright in x and y, with no depth.
                                      return P::Quad({2.0f, 1.0f});
                                    },
                                    {2.0f, 1.0f, 0.0f},
                                    false}),
    [](const ::testing::TestParamInfo<PrimitiveCase>& caseInfo) { return caseInfo.param.name; });

TEST(RenderPrimitiveFacingTest, FlatShapesFaceTheirDocumentedSide) {
  // The plane faces up. The quad faces against forward, towards a viewer who looks forward at it.
  for (const auto& [mesh, facing] :
       {std::pair{P::Plane({1.0f, 1.0f}, 1), engine::kUp}, std::pair{P::Quad({1.0f, 1.0f}), -engine::kForward}}) {
    for (const Vec3& normal : mesh->normals) EXPECT_NEAR(glm::dot(normal, facing), 1.0f, 1e-5f);
  }
}

TEST(RenderMeshTest, StreamsThatDoNotFormAMeshAreRefused) {
  const std::vector<Vec3> triangle = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  test_support::ExpectErrorLog("past the last vertex");
  // Three vertices allow indices 0 to 2, so 3 is the first one out of range.
  EXPECT_FALSE(Mesh::FromStreams(triangle, {}, {}, {}, {0, 1, 3}));
  test_support::ExpectErrorLog("2 normals for 3 vertices");
  EXPECT_FALSE(Mesh::FromStreams(triangle, {{0, 0, 1}, {0, 0, 1}}, {}, {}, {0, 1, 2}));
  test_support::ExpectErrorLog("not a whole number of triangles");
  // Two indices are in range but don't complete a triangle.
  EXPECT_FALSE(Mesh::FromStreams(triangle, {}, {}, {}, {0, 1}));
}

TEST(RenderMeshTest, StreamsWithoutNormalsGetFaceNormals) {
  // The edges run along x and then y, so their cross product, and with it the normal, is +z.
  const auto mesh = Mesh::FromStreams({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {}, {}, {0, 1, 2});
  ASSERT_TRUE(mesh);
  for (const Vec3& normal : mesh->normals) EXPECT_NEAR(normal.z, 1.0f, 1e-6f);
}

TEST(RenderMeshAssetTest, AuthoredStreamsAreTheMeshAndBrokenOnesABox) {
  engine::MeshAsset asset;
  asset.primitive = engine::MeshPrimitive::Streams;
  asset.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  asset.indices = {0, 1, 2, 2, 1, 3};
  // Needed after the fields are edited, so that GetMesh reflects them.
  asset.Rebuild();
  EXPECT_EQ(asset.GetMesh()->positions, asset.positions);
  EXPECT_EQ(asset.GetMesh()->indices.size(), 6u);
  ASSERT_EQ(asset.GetMesh()->normals.size(), 4u);
  // The vertices are 0 to 3: 4 is just past the end, and -1 must be caught as well, with the same
  // message, rather than wrap round to a valid vertex.
  for (const int broken : {4, -1}) {
    SCOPED_TRACE(broken);
    asset.indices = {0, 1, broken};
    asset.Rebuild();
    // Expected from the GetMesh call below, which still returns a usable mesh: a unit box in place
    // of the broken streams.
    test_support::ExpectErrorLog("past the last vertex");
    EXPECT_EQ(asset.GetMesh()->positions.size(), P::Box(Vec3(1.0f))->positions.size());
  }
}

TEST(RenderMeshTest, CombiningKeepsFacesOutwardUnderAMirroringTransform) {
  const auto box = P::Box(Vec3(1.0f));
  // The translation applies first and the mirroring second, so a point at x goes to -(x + 3) and
  // the box's centre to -3. Mirroring reverses the winding, which the combining has to turn back.
  const engine::Mat4 mirrored = glm::translate(glm::scale(engine::Mat4(1.0f), {-1.0f, 1.0f, 1.0f}), {3.0f, 0.0f, 0.0f});
  const auto combined = engine::CombineMeshes({{box.get(), engine::Mat4(1.0f)}, {box.get(), mirrored}});
  ASSERT_EQ(combined->TriangleCount(), box->TriangleCount() * 2);
  const Vec3 secondCentre(-3.0f, 0.0f, 0.0f);
  // The second part's indices follow those of the first, so this starts at the mirrored box.
  for (std::size_t i = box->indices.size(); i < combined->indices.size(); i += 3) {
    const Vec3 a = combined->positions[combined->indices[i]], b = combined->positions[combined->indices[i + 1]],
               c = combined->positions[combined->indices[i + 2]];
    const Vec3 face = glm::cross(b - a, c - a);
    ASSERT_GT(glm::dot(face, (a + b + c) / 3.0f - secondCentre), 0.0f);
    // The normals must be mirrored along with the positions, or they would disagree with the
    // corrected faces.
    ASSERT_GT(glm::dot(face, combined->normals[combined->indices[i]]), 0.0f);
  }
}

TEST(RenderMeshTest, CombiningSkipsBrokenPartsAndFillsMissingStreams) {
  Mesh bare;  // positions and indices only
  bare.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  bare.indices = {0, 1, 2};
  Mesh coloured = bare;
  coloured.colors = {engine::Color(1, 0, 0, 1), engine::Color(1, 0, 0, 1), engine::Color(1, 0, 0, 1)};
  Mesh broken = bare;
  // Index 7 is past the part's three vertices. It would be in range of a larger combined mesh, so
  // parts have to be checked before they are joined.
  broken.indices = {0, 1, 7};
  test_support::ExpectErrorLog("part 1 skipped");
  test_support::ExpectErrorLog("part 3 has no mesh");
  // Part numbers in the messages count from 0 in this list, including the parts that are skipped.
  const auto combined = engine::CombineMeshes({{&bare}, {&broken}, {&coloured}, {nullptr}});
  EXPECT_EQ(combined->Validate(), "");
  // Three vertices each from the bare and the coloured part. As one of them has colours, the
  // other's are filled in so that the stream matches the vertex count.
  EXPECT_EQ(combined->VertexCount(), 6u);
  ASSERT_EQ(combined->colors.size(), 6u);
  EXPECT_EQ(combined->colors[0], engine::Color(1.0f));  // the bare part's default
  EXPECT_EQ(combined->colors[5], engine::Color(1, 0, 0, 1));
  EXPECT_TRUE(combined->uvs.empty());  // neither part has uvs
}

TEST(RenderMeshTest, EditsAreSeenOnceMarkedChanged) {
  const auto mesh = P::Box(Vec3(1.0f));
  const std::uint64_t version = mesh->Version();
  EXPECT_TRUE(mesh->IsDrawable());
  // One extra index breaks the whole number of triangles and also points past the last vertex.
  // Editing the vector alone announces nothing; MarkChanged raises the version.
  mesh->indices.push_back(999);
  mesh->MarkChanged();
  EXPECT_GT(mesh->Version(), version);
  EXPECT_FALSE(mesh->IsDrawable());
  // A copy is a mesh of its own and must not share the original's identity.
  EXPECT_NE(Mesh(*mesh).Id(), mesh->Id());
}

}  // namespace
