/*
 * Writes renderer content as JSON into a temporary folder, loads it through the runtime's
 * Resources and compares the objects with the text. Files must be written before they are loaded,
 * and are addressed by their path without folder prefix or extension. The effect template refers
 * to its mesh and material by those same paths, so loading it brings them in too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/register_render_types.h"
#include "engine/scene/runtime.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Renderer assets and components as content authors write them.
class RenderContentTest : public ::testing::Test {
 protected:
  RenderContentTest() {
    // The JSON names its types by string, so they have to be registered before anything is loaded.
    engine::RegisterRenderTypes();
    engine::Resources::Of(runtime).SetContentRoot(folder_.Path());
  }

  void Write(const std::string& resourcePath, const std::string& json) const {
    folder_.Write("Resources/" + resourcePath + ".json", json);
  }

  // Declared before the runtime and therefore destroyed after it, so the content folder exists for
  // as long as the runtime does.
  test_support::TempDir folder_;
  engine::Runtime runtime;
};

TEST_F(RenderContentTest, MaterialsMeshesAndRenderersLoadByName) {
  Write("Looks/Glass", R"({"asset": "Material", "fields": {
      "color": [0.5, 0.8, 1.0, 0.4], "shading": "Unlit", "blend": "Transparent", "sortingPriority": 2}})");
  Write("Looks/Bill", R"({"asset": "MeshAsset", "fields": {
      "primitive": "RoundedBox", "size": [1.0, 0.1, 0.5], "cornerRadius": 0.02, "segments": 2}})");
  Write("Effects/Pickup", R"({"template": {"name": "Pickup", "components": [
      {"type": "MeshRenderer", "fields": {"mesh": {"asset": "Looks/Bill"}, "material": {"asset": "Looks/Glass"},
                                          "sortingOrder": 3}},
      {"type": "ParticleSystem", "fields": {"looping": false, "bursts": [{"time": 0, "count": 12}],
                                            "shape": "Sphere", "startSize": [0.1, 0.3]}}]}})");
  const engine::Ref<engine::MeshRenderer> renderer =
      engine::Resources::Of(runtime).LoadTemplate<engine::MeshRenderer>("Effects/Pickup");
  ASSERT_TRUE(renderer);
  ASSERT_TRUE(renderer->material && renderer->mesh);
  EXPECT_EQ(renderer->material->blend, engine::MaterialBlend::Transparent);
  EXPECT_EQ(renderer->material->shading, engine::MaterialShading::Unlit);
  EXPECT_EQ(renderer->material->sortingPriority, 2);
  EXPECT_EQ(renderer->sortingOrder, 3);
  // The height of 0.1 is authored in the mesh asset, so this follows the whole chain from template
  // through asset to generated geometry.
  EXPECT_NEAR(renderer->mesh->GetMesh()->ComputeBounds().Size().y, 0.1f, 1e-4f);
  const auto* particles = renderer->Owner().GetComponent<engine::ParticleSystem>();
  ASSERT_TRUE(particles);
  EXPECT_FALSE(particles->looping);
  EXPECT_EQ(particles->shape, engine::ParticleShape::Sphere);
  ASSERT_EQ(particles->bursts.size(), 1u);
  EXPECT_EQ(particles->bursts[0].count, 12);
}

TEST_F(RenderContentTest, OutOfRangeValuesAreContentErrors) {
  Write("Looks/Glow", R"({"asset": "Material", "fields": {"rimStrength": 50}})");
  test_support::ExpectErrorLog("rimStrength");
  const auto material = engine::Resources::Of(runtime).Load<engine::Material>("Looks/Glow");
  // One bad value does not fail the load: the error names the field, and the material still
  // arrives with that field at its default.
  ASSERT_TRUE(material);
  EXPECT_FLOAT_EQ(material->rimStrength, 0.0f);  // the default stays
}

}  // namespace
