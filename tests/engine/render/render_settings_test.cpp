/*
 * Covers the settings around rendering: fog, quality levels, refresh rate, cloning of render
 * components and reuse of generated meshes. Environment and settings are fetched from a runtime
 * through Of, and each test creates its own runtime and so begins with the defaults. Several cases
 * pass values out of range and expect a usable one back.
 */
#include "engine/render/render_settings.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/render/material.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/register_render_types.h"
#include "engine/render/render_environment.h"
#include "engine/scene/runtime.h"

namespace {

TEST(RenderFogTest, VisibilityFallsLinearlyBetweenStartAndEnd) {
  engine::Runtime runtime;
  engine::RenderEnvironment& environment = engine::RenderEnvironment::Of(runtime);
  const struct {
    bool enabled;
    float start, end, distance, visibility;
  } cases[] = {
      {false, 10, 20, 50, 1.0f}, {true, 10, 20, 5, 1.0f},    {true, 10, 20, 15, 0.5f},
      {true, 10, 20, 25, 0.0f},  {true, 10, 10, 9.9f, 1.0f},  // no fog span: fully fogged from the start on
      {true, 10, 10, 10, 0.0f},  {true, 10, 5, 12, 0.0f},
  };
  // Inside the span the result is (end - distance) / (end - start), so 15 between 10 and 20 gives
  // 0.5, and it stays within 0 to 1 outside. Where the end is not beyond the start, the fog
  // becomes a hard edge at the start: 9.9 is clear and 10 is fully fogged.
  for (const auto& c : cases) {
    environment.fogEnabled = c.enabled;
    environment.fogStart = c.start;
    environment.fogEnd = c.end;
    EXPECT_FLOAT_EQ(environment.FogVisibility(c.distance), c.visibility)
        << c.start << ".." << c.end << " at " << c.distance;
  }
}

TEST(RenderSettingsTest, QualityLevelsCarryTheRenderScale) {
  engine::Runtime runtime;
  engine::RenderSettings& settings = engine::RenderSettings::Of(runtime);
  ASSERT_EQ(settings.QualityLevels().size(), 2u);
  EXPECT_EQ(settings.QualityLevel(), 1);
  EXPECT_FLOAT_EQ(settings.RenderScale(), 1.0f);
  // Levels are clamped to the list: with two levels -3 becomes 0 and 9 becomes 1.
  settings.SetQualityLevel(-3);
  EXPECT_EQ(settings.QualityLevel(), 0);
  EXPECT_FLOAT_EQ(settings.RenderScale(), 0.75f);
  settings.SetQualityLevel(9);
  EXPECT_EQ(settings.QualityLevel(), 1);

  const struct {
    float authored, used;
  } scales[] = {{0.5f, 0.5f}, {0.0f, 0.1f}, {7.0f, 2.0f}, {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
  for (const auto& s : scales) {
    // The authored value is kept within 0.1 to 2 when it is read. NaN fails every ordered
    // comparison and cannot be clamped in the usual way, so it has to come out as 1.
    settings.CurrentPipeline()->renderScale = s.authored;
    EXPECT_FLOAT_EQ(settings.RenderScale(), s.used) << s.authored;
  }
  // An empty list still leaves one level, so the level index remains valid. That level has no
  // pipeline, and the render scale falls back to 1.
  settings.SetQualityLevels({});
  EXPECT_EQ(settings.QualityLevels().size(), 1u);
  EXPECT_EQ(settings.CurrentPipeline(), nullptr);
  EXPECT_FLOAT_EQ(settings.RenderScale(), 1.0f);
}

TEST(RenderSettingsTest, RefreshRateIsNeverNegative) {
  engine::Runtime runtime;
  engine::RenderSettings& settings = engine::RenderSettings::Of(runtime);
  EXPECT_EQ(settings.DisplayRefreshRate(), 0);
  settings.SetDisplayRefreshRate(-60);
  // Zero is also the value before any rate has been set, so a negative rate reads the same as an
  // unset one.
  EXPECT_EQ(settings.DisplayRefreshRate(), 0);
  settings.SetDisplayRefreshRate(120);
  EXPECT_EQ(settings.DisplayRefreshRate(), 120);
}

TEST(RenderTypesTest, ClonesKeepSharedAssetsAndDescribedFields) {
  engine::RegisterRenderTypes();
  EXPECT_TRUE(engine::Registry().Find("MeshRenderer"));
  EXPECT_TRUE(engine::Registry().Find("SkyMaterial"));
  engine::Runtime runtime;
  engine::SceneObject& original = runtime.CreateObject("Effect");
  auto& renderer = original.AddComponent<engine::MeshRenderer>();
  renderer.mesh = engine::MeshAsset::FromPrimitive(engine::MeshPrimitive::Sphere);
  renderer.material = std::make_shared<engine::Material>();
  renderer.sortingOrder = 4;
  auto& particles = original.AddComponent<engine::ParticleSystem>();
  particles.bursts = {{0.25f, 12}};
  particles.colorOverLifetime = engine::Gradient({{engine::Color(1, 0, 0, 1), 0.0f}}, {});

  engine::SceneObject& clone = runtime.Instantiate(original);
  const auto* clonedRenderer = clone.GetComponent<engine::MeshRenderer>();
  const auto* clonedParticles = clone.GetComponent<engine::ParticleSystem>();
  ASSERT_TRUE(clonedRenderer && clonedParticles);
  // Equal pointers show that the clone shares the mesh and material assets with the original,
  // while plain fields such as bursts arrive with equal contents.
  EXPECT_EQ(clonedRenderer->mesh, renderer.mesh);
  EXPECT_EQ(clonedRenderer->material, renderer.material);
  EXPECT_EQ(clonedRenderer->sortingOrder, 4);
  ASSERT_EQ(clonedParticles->bursts.size(), 1u);
  EXPECT_EQ(clonedParticles->bursts[0].count, 12);
  EXPECT_EQ(clonedParticles->colorOverLifetime, particles.colorOverLifetime);
}

TEST(RenderTypesTest, MeshAssetsBuildTheirPrimitiveOnceUntilRebuilt) {
  auto asset = engine::MeshAsset::FromPrimitive(engine::MeshPrimitive::Box);
  const auto first = asset->GetMesh();
  EXPECT_EQ(asset->GetMesh(), first);
  asset->size = {2.0f, 2.0f, 2.0f};
  // Changing a field has to be followed by this call for GetMesh to hand out a mesh of the new
  // size.
  asset->Rebuild();
  // The first mesh is still held here, so its address cannot be reused and differing pointers do
  // mean a new mesh.
  EXPECT_NE(asset->GetMesh(), first);
  EXPECT_NEAR(asset->GetMesh()->ComputeBounds().Size().x, 2.0f, 1e-5f);
  auto custom = std::make_shared<engine::Mesh>(*first);
  // From here on the mesh no longer comes from the primitive fields, so Rebuild must not replace
  // it with a generated one.
  asset->SetMesh(custom);
  asset->Rebuild();  // a mesh set in code stays
  EXPECT_EQ(asset->GetMesh(), custom);
}

}  // namespace
