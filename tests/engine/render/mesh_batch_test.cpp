/*
 * Checks how a MeshBatch turns a list of transforms into one instanced draw. The first half builds
 * a scene frame on the CPU and inspects the queued items: placement, culling, sorting and storage.
 * The second half draws through the shared window and reads back pixels and draw statistics, and
 * is skipped where no context can be made. In both, a fixture puts a camera at the origin and a
 * batch in the runtime, and each test supplies the transforms before gathering or drawing.
 */
#include "engine/render/mesh_batch.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_environment.h"
#include "engine/render/scene_frame_builder.h"
#include "engine/scene/runtime.h"
#include "tests/engine/render/gl_window_fixture.h"

namespace render_test {
namespace {

using engine::Mat4;
using engine::MeshBatch;
using engine::Rgba8;
using engine::Vec3;

Mat4 At(Vec3 position) { return glm::translate(Mat4(1.0f), position); }

// Unlit, so a pixel shows the material's colour itself and can be compared with a constant
// whatever the lights do.
std::shared_ptr<engine::Material> Unlit(engine::Color color) {
  auto material = std::make_shared<engine::Material>();
  material->color = color;
  material->shading = engine::MaterialShading::Unlit;
  return material;
}

// GLM matrices are indexed by column first, then row; a failure is reported per element.
void ExpectNear(const Mat4& actual, const Mat4& expected) {
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) EXPECT_NEAR(actual[column][row], expected[column][row], 1e-5f);
  }
}

// ---- What the batch queues (no GPU) ------------------------------------------------------

// A box batch seen by a camera at the origin looking down +z.
class MeshBatchQueueTest : public ::testing::Test {
 protected:
  // The batch gets a mesh and a material but no transforms, so each test must call SetTransforms
  // before it expects an item.
  MeshBatchQueueTest() {
    camera = &runtime.CreateObject("Camera").AddComponent<engine::Camera>();
    camera->SetPixelSize({kWindowWidth, kWindowHeight});
    batch = &runtime.CreateObject("Batch").AddComponent<MeshBatch>();
    batch->mesh = engine::MeshAsset::FromPrimitive(engine::MeshPrimitive::Box);
    batch->material = std::make_shared<engine::Material>();
  }

  // Returns the fixture's own queue, which the next call refills, so references into it must not
  // be kept from one Gather to the next.
  const engine::RenderQueue& Gather() {
    engine::BuildSceneFrame(runtime, *camera, {kWindowWidth, kWindowHeight}, queue);
    return queue;
  }

  engine::Runtime runtime;
  engine::Camera* camera = nullptr;
  MeshBatch* batch = nullptr;
  engine::RenderQueue queue;
};

TEST_F(MeshBatchQueueTest, OneItemDrawsEachTransformPlacedByTheBatchObject) {
  engine::Transform& pose = batch->GetTransform();
  // A quarter turn about y with a scale of 2: the instance at local (-1, 0, 0) ends up 2 units
  // from the batch's origin along world z, so a pose that was ignored or applied in part would
  // show.
  pose.SetLocalPose({0.0f, 0.0f, 10.0f}, engine::EulerDegrees({0.0f, 90.0f, 0.0f}));
  pose.SetLocalScale(Vec3(2.0f));
  // Scaling on the right of the translation halves the box but leaves its position at (1, 2, 0).
  const std::vector<Mat4> transforms = {At({-1, 0, 0}), At({0, 0, 0}), glm::scale(At({1, 2, 0}), Vec3(0.5f))};
  batch->SetTransforms(transforms);

  const engine::RenderQueue& gathered = Gather();
  ASSERT_EQ(gathered.Opaque().size(), 1u);
  const engine::DrawItem& item = gathered.Opaque()[0];
  EXPECT_EQ(item.mesh, batch->mesh->GetMesh().get());
  ASSERT_EQ(item.instanceCount, 3u);
  for (std::uint32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "instance " << i);
    // The batch's pose must be on the left: the instance transform applies first, in the batch's
    // local space, then the pose carries it into the world.
    ExpectNear(item.InstanceModel(i), pose.LocalToWorld() * transforms[i]);
    // Column 3 of the matrix is the translation. Checking it against TransformPoint tests the
    // position by a second route that doesn't multiply the matrices here.
    const Vec3 placed = Vec3(item.InstanceModel(i)[3]);
    const Vec3 expected = pose.TransformPoint(Vec3(transforms[i][3]));
    EXPECT_NEAR(glm::length(placed - expected), 0.0f, 1e-5f);
  }
}

TEST_F(MeshBatchQueueTest, NothingIsQueuedWithoutTransformsMeshOrMaterialOrWhileDisabled) {
  // Each case takes away one thing a batch needs, starting from a batch that would be drawn.
  const struct {
    const char* name;
    std::function<void(MeshBatch&)> spoil;
  } cases[] = {
      {"no transforms", [](MeshBatch& b) { b.SetTransforms({}); }},
      {"no mesh", [](MeshBatch& b) { b.mesh = nullptr; }},
      {"no material", [](MeshBatch& b) { b.material = nullptr; }},
      {"disabled", [](MeshBatch& b) { b.SetEnabled(false); }},
  };
  // In front of the camera, so culling can't be the reason that nothing is queued.
  const std::vector<Mat4> ahead = {At({0, 0, 5})};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Kept because a case may clear the pointers; they are put back after the check so that the
    // next case starts whole.
    const auto mesh = batch->mesh;
    const auto material = batch->material;
    // Set again in each round, since the first case empties the list.
    batch->SetTransforms(ahead);
    c.spoil(*batch);
    EXPECT_TRUE(Gather().Opaque().empty());
    batch->mesh = mesh;
    batch->material = material;
    batch->SetEnabled(true);
  }
}

TEST_F(MeshBatchQueueTest, TheBatchIsCulledAsAWhole) {
  // The instances share one bound: if it touches the view, they are all queued, including those
  // out of sight. The first case runs before the visible ones, so a bound left over from it would
  // hide them.
  const struct {
    const char* name;
    std::vector<Mat4> transforms;
    std::size_t items;
  } cases[] = {
      {"all behind the camera", {At({0, 0, -10}), At({1, 0, -20})}, 0},
      {"one ahead, one behind", {At({0, 0, 10}), At({0, 0, -10})}, 1},
      {"one ahead, one far to the side", {At({0, 0, 10}), At({500, 0, 10})}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    batch->SetTransforms(c.transforms);
    const engine::RenderQueue& gathered = Gather();
    // An assertion, because the element access below would be out of range on an empty list.
    ASSERT_EQ(gathered.Opaque().size(), c.items);
    if (c.items > 0) {
      EXPECT_EQ(gathered.Opaque()[0].instanceCount, c.transforms.size());
    }
  }
}

TEST_F(MeshBatchQueueTest, ATransparentBatchSortsAtTheCentreOfItsInstances) {
  auto glass = std::make_shared<engine::Material>();
  glass->blend = engine::MaterialBlend::Transparent;
  batch->material = glass;
  // The centre is (10 + 30) / 2 = 20. Sorting by the nearest instance would put the batch last and
  // by the farthest would put it first, so the single boxes at 15 and 25 tell the three apart.
  batch->SetTransforms(std::vector<Mat4>{At({0, 0, 10}), At({0, 0, 30})});  // centre 20 away
  for (float z : {15.0f, 25.0f}) {
    auto& single = runtime.CreateObject("Single").AddComponent<engine::MeshRenderer>();
    single.GetTransform().SetPosition({0.0f, 0.0f, z});
    single.mesh = batch->mesh;
    single.material = glass;
  }
  const std::vector<engine::DrawItem>& items = Gather().Transparent();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_FLOAT_EQ(items[0].distance, 25.0f);
  EXPECT_EQ(items[1].instanceCount, 2u);  // far to near: the batch between the two
  EXPECT_FLOAT_EQ(items[1].distance, 20.0f);
  EXPECT_FLOAT_EQ(items[2].distance, 15.0f);
}

TEST_F(MeshBatchQueueTest, TheBatchCopiesTheTransformsAndKeepsItsStorageOnceGrown) {
  batch->Reserve(2);
  EXPECT_GE(batch->Capacity(), 2u);
  std::vector<Mat4> transforms;
  // Five columns from x = -2 to 2, each box one unit deeper than the last, from z = 10 to 59, so
  // that no two transforms are equal.
  for (int i = 0; i < 50; ++i) transforms.push_back(At({static_cast<float>(i % 5) - 2.0f, 0.0f, 10.0f + i}));
  batch->SetTransforms(transforms);  // past the reserved capacity
  const std::vector<Mat4> given = transforms;
  // Overwrites the source in place; a batch that merely pointed at this array would now show -99
  // in the comparison with given.
  transforms.assign(transforms.size(), At({0, 0, -99}));  // the caller's array may change at once
  ASSERT_EQ(batch->Count(), 50u);
  EXPECT_GE(batch->Capacity(), 50u);
  for (std::size_t i = 0; i < given.size(); ++i) ExpectNear(batch->Transforms()[i], given[i]);
  EXPECT_EQ(Gather().Opaque()[0].instanceCount, 50u);

  // Taken after the growth to 50, because growing may move the storage. From here on a smaller
  // list must leave both the address and the capacity as they are.
  const Mat4* storage = batch->Transforms().data();
  const std::size_t capacity = batch->Capacity();
  batch->SetTransforms(std::span(given).first(3));  // fewer: the same storage, no allocation
  EXPECT_EQ(batch->Transforms().data(), storage);
  EXPECT_EQ(batch->Capacity(), capacity);
  EXPECT_EQ(Gather().Opaque()[0].instanceCount, 3u);
}

// ---- Drawn with OpenGL ------------------------------------------------------------------

constexpr Rgba8 kRed{255, 0, 0, 255};
// The sky material's 0.2, 0.4 and 0.6 times 255.
constexpr Rgba8 kSky{51, 102, 153, 255};

// A camera at the origin looking down +z, a flat sky, no light; an unlit red
// box batch 5 ahead.
class MeshBatchDrawTest : public GlWindowTest {
 protected:
  // A skip in the base SetUp returns from that function alone, so this one has to check for it
  // before going on.
  void SetUp() override {
    GlWindowTest::SetUp();
    if (IsSkipped()) return;
    runtime.CreateObject("Camera").AddComponent<engine::Camera>();
    engine::RenderEnvironment& environment = engine::RenderEnvironment::Of(runtime);
    environment.sky = Unlit({0.2f, 0.4f, 0.6f, 1.0f});
    // Without ambient light, any brightness on a lit surface comes from a light that the test
    // adds.
    environment.ambientColor = engine::Color(0.0f);
    batch = &AddBatch(Unlit({1, 0, 0, 1}));
  }

  // Every batch made here shares the same box mesh, so two of them given the same material can be
  // merged into one draw. The batch sits 5 ahead, and its instance transforms are relative to
  // that.
  MeshBatch& AddBatch(std::shared_ptr<engine::Material> material) {
    auto& added = runtime.CreateObject("Batch").AddComponent<MeshBatch>();
    added.GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    added.mesh = box;
    added.material = std::move(material);
    return added;
  }

  // Created with the fixture, before SetUp opens the window, and released after TearDown.
  std::shared_ptr<engine::MeshAsset> box = engine::MeshAsset::FromPrimitive(engine::MeshPrimitive::Box);
  MeshBatch* batch = nullptr;
};

TEST_F(MeshBatchDrawTest, EveryInstanceShowsWhereItsTransformPutsItFromOneCall) {
  batch->SetTransforms(std::vector<Mat4>{At({-1.5f, 0, 0}), At({0, 0, 0}), At({1.5f, 0, 0})});
  engine::Texture frame = DrawFrame();
  // Column 48 is the image centre and the outer boxes appear 33 columns to either side. Unit boxes
  // 1.5 apart leave gaps of 0.5, where columns 31 and 65 must show sky.
  for (int x : {15, 48, 81}) EXPECT_TRUE(NearColour(frame.Pixel(x, 64), kRed)) << "column " << x;
  for (int x : {31, 65}) EXPECT_TRUE(NearColour(frame.Pixel(x, 64), kSky)) << "column " << x;
  // Sky for now; the second batch below puts a box over this same pixel.
  EXPECT_TRUE(NearColour(frame.Pixel(48, 20), kSky));
  EXPECT_EQ(renderSystem->Stats().drawCalls, 2);  // the sky and the batch
  // The sky adds a draw call but no instance.
  EXPECT_EQ(renderSystem->Stats().instances, 3);

  // A second batch of the same mesh and material joins the same call.
  AddBatch(batch->material).SetTransforms(std::vector<Mat4>{At({0, 1.8f, 0}), At({0, -1.8f, 0})});
  frame = DrawFrame();
  EXPECT_TRUE(NearColour(frame.Pixel(48, 20), kRed));
  // Still the sky and one merged call, now with 3 + 2 instances.
  EXPECT_EQ(renderSystem->Stats().drawCalls, 2);
  EXPECT_EQ(renderSystem->Stats().instances, 5);
}

TEST_F(MeshBatchDrawTest, AnEmptyBatchDrawsNothing) {
  batch->SetTransforms({});
  EXPECT_TRUE(NearColour(DrawFrame().Pixel(48, 64), kSky));
  EXPECT_EQ(renderSystem->Stats().drawCalls, 1);  // the sky alone
  EXPECT_EQ(renderSystem->Stats().instances, 0);
}

TEST_F(MeshBatchDrawTest, GrowingPastTheLastFrameStillDrawsEveryInstance) {
  // The first frame draws a single instance, so the next one needs far more instance space than
  // has been used so far.
  batch->SetTransforms(std::vector<Mat4>{At({0, 0, 0})});
  DrawFrame();
  EXPECT_EQ(renderSystem->Stats().instances, 1);

  // A wall of 12 by 16 small boxes filling the view.
  std::vector<Mat4> wall;
  for (int row = 0; row < 16; ++row) {
    for (int column = 0; column < 12; ++column) {
      // Column 11 is at -1.925 + 3.85 = 1.925 and row 15 at -2.625 + 5.25 = 2.625, so the wall is
      // centred on the view. Boxes of 0.2 at steps of 0.35 don't touch.
      wall.push_back(glm::scale(At({-1.925f + 0.35f * column, -2.625f + 0.35f * row, 0.0f}), Vec3(0.2f)));
    }
  }
  batch->SetTransforms(wall);
  const engine::Texture frame = DrawFrame();
  EXPECT_EQ(renderSystem->Stats().instances, 192);
  EXPECT_EQ(renderSystem->Stats().drawCalls, 2);
  // The first and the last box, at opposite corners of the wall.
  const Vec3 corners[] = {Vec3(wall.front()[3]), Vec3(wall.back()[3])};
  for (const Vec3& corner : corners) {
    // The added 5 is the batch object's own position, which the instance transforms leave out.
    // Screen y counts up from the bottom while image rows count down from the top, hence the flip.
    const engine::Vec3 screen = engine::Camera::Active(runtime)->WorldToScreenPoint(corner + Vec3(0, 0, 5));
    const int x = static_cast<int>(screen.x), y = kWindowHeight - 1 - static_cast<int>(screen.y);
    EXPECT_TRUE(NearColour(frame.Pixel(x, y), kRed)) << "pixel " << x << ", " << y;
  }

  // Shrinking again must not draw instances left over from the larger frame.
  batch->SetTransforms(std::span(wall).first(2));
  DrawFrame();
  EXPECT_EQ(renderSystem->Stats().instances, 2);
}

TEST_F(MeshBatchDrawTest, AnInstanceIsLitLikeAMeshRendererAtTheSamePlace) {
  // Seen straight on (orthographic), a box on the left and its twin on the right look the same.
  engine::Camera& camera = *engine::Camera::Active(runtime);
  // Under perspective the two boxes would show different sides, and their pixels couldn't be
  // compared.
  camera.projection = engine::CameraProjection::Orthographic;
  camera.orthographicSize = 3.0f;
  auto white = std::make_shared<engine::Material>();
  batch->material = white;
  // With the batch at the origin an instance transform is also its world transform, so it can
  // mirror the single object's pose directly.
  batch->GetTransform().SetPosition(Vec3(0.0f));
  engine::SceneObject& sun = runtime.CreateObject("Sun");
  sun.AddComponent<engine::Light>().intensity = 0.8f;
  sun.GetTransform().SetRotation(engine::EulerDegrees({20.0f, 30.0f, 0.0f}));

  // Turned and stretched unevenly, so the normals need the inverse transpose.
  const engine::Quat turn = engine::EulerDegrees({15.0f, 35.0f, 0.0f});
  const Vec3 stretch{1.6f, 0.7f, 1.0f};
  // Translation, then rotation, then scale from left to right, the same order as the single
  // object's pose and scale; any other order would shear the box or move it.
  batch->SetTransforms(std::vector<Mat4>{glm::scale(At({-1.0f, 0, 5}) * glm::mat4_cast(turn), stretch)});
  engine::SceneObject& single = runtime.CreateObject("Single");
  single.GetTransform().SetLocalPose({1.0f, 0.0f, 5.0f}, turn);
  single.GetTransform().SetLocalScale(stretch);
  auto& renderer = single.AddComponent<engine::MeshRenderer>();
  renderer.mesh = box;
  renderer.material = white;

  const engine::Texture frame = DrawFrame();
  // Offsets are in world units from each box's own centre, so each pair of pixels looks at the
  // same spot on both boxes.
  for (const Vec3& offset : {Vec3(0, 0, 0), Vec3(0, 0.15f, 0), Vec3(-0.2f, -0.1f, 0)}) {
    const auto pixel = [&](Vec3 world) {
      const Vec3 screen = camera.WorldToScreenPoint(world);
      return frame.Pixel(static_cast<int>(screen.x), kWindowHeight - 1 - static_cast<int>(screen.y));
    };
    const Rgba8 instance = pixel(Vec3(-1.0f, 0, 5) + offset), mesh = pixel(Vec3(1.0f, 0, 5) + offset);
    EXPECT_TRUE(NearColour(instance, mesh, 2)) << "offset " << offset.x << ", " << offset.y;
    // Two black boxes would also match each other, so this makes sure the light reached them.
    EXPECT_GT(instance.r, 20);  // lit, not just the black of no ambient
  }
}

}  // namespace
}  // namespace render_test
