// Nothing the runner passes under may hide it from the run camera: a bar across
// the track above the runner's head and below the camera crosses the line from
// the camera, behind and above, to the runner for a moment after every pass.
// The stock boards stand over the track on purpose and have their own camera;
// a tax gate's panel switches off as the runner reaches it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/bounds.h"
#include "engine/render/mesh_asset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/game_types.h"
#include "game/track/taxes/tax_gate.h"
#include "tests/support/shipped_content.h"

namespace {

constexpr float RUNNER_HEAD = 2.2f;  // the runner's height with a small pile
constexpr float RUN_CAMERA = 7.5f;   // the close run camera's height over the track
constexpr float CENTRE_HALF = 0.5f;  // a bar reaching over this much of the middle crosses the track

// Every template (not asset) under the folders the runner runs through.
std::vector<std::string> PassedTemplates() {
  const std::filesystem::path resources = test_support::ShippedContentFolder() / "Resources";
  std::vector<std::string> paths;
  for (const char* folder : {"Segments", "Track/Obstacles", "Track/Stocks", "Track/Bonus", "Track/Pickups", "Worlds"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream file(entry.path());
      if (!nlohmann::json::parse(file, nullptr, false).contains("template")) continue;
      paths.push_back(std::filesystem::relative(entry.path(), resources).replace_extension().generic_string());
    }
  }
  return paths;
}

engine::Bounds WorldBounds(const engine::MeshRenderer& renderer) {
  const engine::Bounds local = renderer.mesh->GetMesh()->LocalBounds();
  const engine::Mat4& toWorld = renderer.GetTransform().LocalToWorld();
  engine::Bounds world;
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vec3 point((corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
                             (corner & 4) ? local.max.z : local.min.z);
    world.Add(engine::Vec3(toWorld * engine::Vec4(point, 1.0f)));
  }
  return world;
}

void CollectBars(const engine::SceneObject& object, const std::string& path, std::vector<std::string>& bars,
                 const engine::SceneObject* hiddenOnReach = nullptr) {
  if (&object == hiddenOnReach) return;
  if (const auto* tax = object.GetComponent<TaxGate>()) hiddenOnReach = tax->visuals.Get();
  const std::string here = path + "/" + object.Name();
  if (const auto* renderer = object.GetComponent<engine::MeshRenderer>(); renderer && renderer->mesh) {
    const engine::Bounds box = WorldBounds(*renderer);
    const bool acrossTheMiddle = box.min.x < -CENTRE_HALF && box.max.x > CENTRE_HALF;
    if (!box.empty && acrossTheMiddle && box.min.y >= RUNNER_HEAD && box.min.y < RUN_CAMERA) bars.push_back(here);
  }
  for (const auto& child : object.Children()) CollectBars(*child, here, bars, hiddenOnReach);
}

TEST(SightLine, NothingTheRunnerPassesUnderComesBetweenItAndTheRunCamera) {
  RegisterGameTypes();
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot(test_support::ShippedContentFolder());
  const std::vector<std::string> templates = PassedTemplates();
  ASSERT_GT(templates.size(), 20u);
  std::vector<std::string> bars;
  for (const std::string& path : templates) {
    const engine::Ref<engine::SceneObject> root = resources.LoadTemplate(path);
    ASSERT_TRUE(root) << path;
    CollectBars(*root, path, bars);
  }
  EXPECT_TRUE(bars.empty()) << ::testing::PrintToString(bars);
}

}  // namespace
