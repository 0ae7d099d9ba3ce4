/*
 * Checks how a render queue sorts, culls and validates what it is given, then how a walk over a
 * scene fills one. The fixture tests drive the queue by hand: the view is set first, items are
 * added, Sort runs, and the sorted lists are read back. The scene tests leave adding and sorting
 * to BuildSceneFrame. An item's sequence number, its place in the order of adding, ties a sorted
 * item back to the call that made it.
 */
#include "engine/render/render_queue.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/scene_frame_builder.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "tests/support/log_capture.h"

namespace {

using engine::DrawItem;
using engine::Material;
using engine::RenderQueue;
using engine::Vec3;

// A queue seen from the origin looking down +z.
class RenderQueueTest : public ::testing::Test {
 protected:
  RenderQueueTest() {
    engine::RenderView view;
    // glm's perspective looks down -z, so z is mirrored first: a mesh at z = 10 reaches the
    // projection at -10 and counts as ahead. Without the scale, the positive depths used below
    // would lie behind the view.
    view.viewProjection =
        glm::perspective(glm::radians(60.0f), 1.0f, 0.1f, 100.0f) * glm::scale(engine::Mat4(1.0f), {1.0f, 1.0f, -1.0f});
    queue.SetView(view);
    transparent.blend = engine::MaterialBlend::Transparent;
    otherTransparent.blend = engine::MaterialBlend::Transparent;
  }

  static engine::Mat4 At(Vec3 position) { return glm::translate(engine::Mat4(1.0f), position); }

  RenderQueue queue;
  // Queued items hold the addresses of their mesh and material, so these are fixture members and
  // stay alive as long as the queue.
  std::shared_ptr<engine::Mesh> box = engine::Primitives::Box(Vec3(1.0f));
  std::shared_ptr<engine::Mesh> sphere = engine::Primitives::Sphere();
  Material opaque, otherOpaque, transparent, otherTransparent;
};

TEST_F(RenderQueueTest, TransparentItemsSortByOrderThenFarToNearThenArrival) {
  struct Added {
    float z;
    int order;
  };
  // Added in this order; expected draw order by index below.
  const Added added[] = {{10.0f, 0}, {30.0f, 0}, {20.0f, 1}, {5.0f, -1}, {30.0f, 0}};
  for (const Added& item : added) queue.AddMesh(*box, transparent, At({0, 0, item.z}), item.order);
  queue.Sort();
  const std::vector<DrawItem>& items = queue.Transparent();
  ASSERT_EQ(items.size(), 5u);
  // Order -1 puts item 3 first and order 1 puts item 2 last. Among the three at order 0, the two
  // at depth 30 come before the one at 10, and arrival settles their tie: 1 before 4.
  const std::uint32_t expected[] = {3, 1, 4, 0, 2};
  for (std::size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i].sequence, expected[i]) << "position " << i;
  EXPECT_TRUE(queue.Opaque().empty());
}

TEST_F(RenderQueueTest, MaterialPriorityAddsToTheSortingOrder) {
  // The sum is -5 for the near box and 0 for the far one, so the near one draws first. By distance
  // alone the box at 50 would.
  otherTransparent.sortingPriority = -5;
  queue.AddMesh(*box, transparent, At({0, 0, 50}), 0);
  queue.AddMesh(*box, otherTransparent, At({0, 0, 10}), 0);
  queue.Sort();
  ASSERT_EQ(queue.Transparent().size(), 2u);
  EXPECT_EQ(queue.Transparent()[0].material, &otherTransparent);
}

TEST_F(RenderQueueTest, OpaqueItemsSharingMeshAndMaterialEndUpAdjacent) {
  const Material* materials[] = {&opaque, &otherOpaque};
  const engine::Mesh* meshes[] = {box.get(), sphere.get()};
  // The mesh changes with each item and the material with every second one, so four pairs repeat
  // and each occurs three times. No neighbours match on arrival, which would count as 12 runs.
  for (int i = 0; i < 12; ++i) {
    queue.AddMesh(*meshes[i % 2], *materials[(i / 2) % 2], At({float(i % 3), 0, 10.0f + i}));
  }
  queue.Sort();
  const std::vector<DrawItem>& items = queue.Opaque();
  ASSERT_EQ(items.size(), 12u);
  int runs = 1;
  for (std::size_t i = 1; i < items.size(); ++i) {
    if (items[i].mesh != items[i - 1].mesh || items[i].material != items[i - 1].material) ++runs;
  }
  EXPECT_EQ(runs, 4);  // one run per (mesh, material) pair
}

TEST_F(RenderQueueTest, MeshesOutsideTheViewAreLeftOut) {
  queue.AddMesh(*box, opaque, At({0, 0, 10}));    // ahead
  queue.AddMesh(*box, opaque, At({0, 0, -10}));   // behind
  // At depth 10 a 60 degree view reaches about 5.8 to either side (10 * tan 30), so 500 is well
  // outside.
  queue.AddMesh(*box, opaque, At({500, 0, 10}));  // far to the side
  queue.AddMesh(*box, opaque, At({0, 0, 400}));   // past the far plane
  queue.AddMesh(*box, opaque, At({0, 0, 0.2f}));  // straddling the near plane
  queue.Sort();
  EXPECT_EQ(queue.Opaque().size(), 2u);
}

TEST_F(RenderQueueTest, AnInvalidMeshIsSkippedAndReportedOnce) {
  engine::Mesh broken;
  // The triangle lies at z = 5, inside the view, so culling cannot be what removes it. Index 9 is,
  // as there are only three vertices.
  broken.positions = {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}};
  broken.indices = {0, 1, 9};
  test_support::ExpectErrorLog("past the last vertex");
  for (int frame = 0; frame < 3; ++frame) {
    queue.Clear();
    queue.AddMesh(broken, opaque, At({0, 0, 0}));
    queue.Sort();
    EXPECT_TRUE(queue.Opaque().empty());
  }
}

TEST_F(RenderQueueTest, GeneratedIndicesAreRebasedAndKeptInsideTheirOwnVertices) {
  for (int item = 0; item < 2; ++item) {
    engine::GeometryWriter out = queue.AddGeometry(transparent, nullptr, 3, 3, {0, 0, 10.0f - item});
    // Indices are written relative to the item's own vertices, starting at 0. For the second item
    // the 7 is pulled back to its last vertex, 2, and the base of 3 is added: 0, 2, 7 becomes 3,
    // 5, 5.
    const std::uint32_t indices[3] = {0, 2, item == 1 ? 7u : 1u};  // the second writes one index too far
    std::copy(indices, indices + 3, out.indices);
  }
  queue.Sort();
  const std::vector<std::uint32_t>& indices = queue.Indices();
  ASSERT_EQ(indices.size(), 6u);
  EXPECT_EQ((std::vector<std::uint32_t>(indices.begin(), indices.begin() + 3)), (std::vector<std::uint32_t>{0, 2, 1}));
  EXPECT_EQ((std::vector<std::uint32_t>(indices.begin() + 3, indices.end())), (std::vector<std::uint32_t>{3, 5, 5}));
}

// A renderer's sorting layer outranks its sorting order; an unknown name draws
// in "Default", wherever that sits in the list.
TEST(RenderSceneWalkTest, TransparentItemsDrawLayerByLayerBeforeTheirSortingOrder) {
  engine::Runtime runtime;
  engine::SortingLayers::Of(runtime).Set({"Back", "Default", "Front"});
  engine::Camera& camera = runtime.CreateObject("Camera").AddComponent<engine::Camera>();
  auto material = std::make_shared<Material>();
  material->blend = engine::MaterialBlend::Transparent;
  auto mesh = engine::MeshAsset::FromPrimitive(engine::MeshPrimitive::Box);
  struct Case {
    const char* layer;
    int order;
    int drawnAt;
  };
  // All four stand at the same place, so distance cannot decide. "Unknown" precedes "Default"
  // inside their common layer because 0 is below 5, while 50 in "Back" and -10 in "Front" do not
  // move an item out of its layer.
  const Case cases[] = {{"Front", -10, 3}, {"Default", 5, 2}, {"Unknown", 0, 1}, {"Back", 50, 0}};
  for (const Case& c : cases) {
    engine::SceneObject& object = runtime.CreateObject(c.layer);
    object.GetTransform().SetPosition({0, 0, 5});
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = material;
    renderer.sortingLayerName = c.layer;
    renderer.sortingOrder = c.order;
  }
  RenderQueue queue;
  // The queue comes back already sorted, so no Sort call follows. Sequence numbers match the case
  // index because the renderers are queued in the order they were created.
  engine::BuildSceneFrame(runtime, camera, {64, 64}, queue);
  const std::vector<DrawItem>& items = queue.Transparent();
  ASSERT_EQ(items.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(items[cases[i].drawnAt].sequence, i) << cases[i].layer;
  }
}

// The scene walk: which renderers end up in the queue.
TEST(RenderSceneWalkTest, OnlyEnabledRenderersOnActiveObjectsAreQueued) {
  engine::Runtime runtime;
  engine::SceneObject& eye = runtime.CreateObject("Camera");
  engine::Camera& camera = eye.AddComponent<engine::Camera>();
  auto material = std::make_shared<Material>();
  auto mesh = engine::MeshAsset::FromPrimitive(engine::MeshPrimitive::Box);
  const auto addRenderer = [&](const char* name) -> engine::MeshRenderer& {
    engine::SceneObject& object = runtime.CreateObject(name);
    object.GetTransform().SetPosition({0, 0, 5});
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = material;
    return renderer;
  };
  addRenderer("Shown");
  addRenderer("Disabled").SetEnabled(false);
  addRenderer("Inactive").Owner().SetActive(false);
  addRenderer("No material").material = nullptr;
  engine::SceneObject& parent = runtime.CreateObject("Inactive parent");
  engine::MeshRenderer& child = addRenderer("Child");
  // The child's own flag and its renderer stay on and only the parent is switched off, so the walk
  // has to look at the whole hierarchy to leave it out.
  child.GetTransform().SetParent(&parent.GetTransform());
  parent.SetActive(false);
  auto& sprite = runtime.CreateObject("Sprite without texture").AddComponent<engine::SpriteRenderer>();
  sprite.sprite = std::make_shared<engine::Sprite>();

  RenderQueue queue;
  const engine::SceneFrame frame = engine::BuildSceneFrame(runtime, camera, {64, 64}, queue);
  EXPECT_EQ(frame.queue, &queue);
  EXPECT_EQ(queue.Opaque().size(), 1u);
  EXPECT_TRUE(queue.Transparent().empty());
  EXPECT_EQ(frame.lightColor, engine::Color(0.0f));  // no light: ambient only
}

}  // namespace
