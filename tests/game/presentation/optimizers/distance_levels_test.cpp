// Distance levels: an object's outline switched by its distance from the
// main camera, with the settings of each level.

#include "game/presentation/optimizers/distance_levels.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/outlinable.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

namespace {

using Optimizers::DisableOutlineLOD;
using Optimizers::DistanceLevels;
using Optimizers::OutlineLevels;

std::shared_ptr<DisableOutlineLOD> OutlineSetting(bool disabled, const char* name) {
  auto asset = std::make_shared<DisableOutlineLOD>();
  asset->settings.SetDisabled = disabled;
  asset->settings._lodName = name;
  return asset;
}

TEST(DistanceLevelsBounds, EachDistanceFallsInTheLevelBelowItsFirstBoundPastIt) {
  const std::vector<float> bounds = {10.0f, 30.0f};
  const struct {
    float distance;
    int level;
  } cases[] = {{0.0f, 0}, {9.99f, 0}, {10.0f, 1}, {29.9f, 1}, {30.0f, 2}, {500.0f, 2}};
  for (const auto& c : cases) EXPECT_EQ(DistanceLevels::LevelFor(bounds, c.distance), c.level) << c.distance;
  EXPECT_EQ(DistanceLevels::LevelFor({}, 42.0f), 0);  // no bounds: one level
}

class DistanceLevelsTest : public ::testing::Test {
 protected:
  DistanceLevelsTest() {
    engine::SceneObject& eye = runtime.CreateObject("Camera");
    eye.AddComponent<engine::Camera>();
    camera = &eye;
  }

  // A runner-like figure whose outline sits on its model, under the root.
  DistanceLevels& Figure(std::vector<std::shared_ptr<DisableOutlineLOD>> perLevel) {
    engine::SceneObject& root = runtime.CreateObject("Figure");
    engine::SceneObject& model = runtime.CreateObject("Model");
    model.GetTransform().SetParent(&root.GetTransform(), false);
    outline = &model.AddComponent<engine::Outlinable>();
    figure = &root;
    DistanceLevels& levels = root.AddComponent<DistanceLevels>();
    levels.distances = {12.0f, 35.0f};
    levels.outline = std::move(perLevel);
    return levels;
  }

  void PlaceAt(float distance) {
    figure->GetTransform().SetPosition({0.0f, 0.0f, distance});
    runtime.RunFrames(1);
  }

  engine::Runtime runtime;
  engine::SceneObject* camera = nullptr;
  engine::SceneObject* figure = nullptr;
  engine::Outlinable* outline = nullptr;
};

TEST_F(DistanceLevelsTest, TheOutlineIsOnNearAndOffFarBothWays) {
  DistanceLevels& levels =
      Figure({OutlineSetting(false, "Near"), OutlineSetting(false, "Middle"), OutlineSetting(true, "Far")});
  const struct {
    float distance;
    int level;
    bool outlined;
  } walk[] = {{3.0f, 0, true},  {20.0f, 1, true}, {50.0f, 2, false}, {36.0f, 2, false},
              {34.0f, 1, true}, {2.0f, 0, true},  {80.0f, 2, false}};
  for (const auto& step : walk) {
    SCOPED_TRACE(testing::Message() << "at " << step.distance);
    PlaceAt(step.distance);
    EXPECT_EQ(levels.Level(), step.level);
    EXPECT_EQ(outline->Enabled(), step.outlined);
  }
}

TEST_F(DistanceLevelsTest, TheCameraMovingCountsAsMuchAsTheObject) {
  Figure({OutlineSetting(false, "Near"), OutlineSetting(true, "Middle"), OutlineSetting(true, "Far")});
  PlaceAt(5.0f);
  EXPECT_TRUE(outline->Enabled());
  camera->GetTransform().SetPosition({0.0f, 0.0f, -20.0f});
  runtime.RunFrames(1);
  EXPECT_FALSE(outline->Enabled());
}

TEST_F(DistanceLevelsTest, ALevelWithoutSettingsKeepsTheOutlineOn) {
  Figure({OutlineSetting(true, "Near"), nullptr});
  PlaceAt(1.0f);
  EXPECT_FALSE(outline->Enabled());
  PlaceAt(20.0f);
  EXPECT_TRUE(outline->Enabled());
}

TEST(OutlineLevelsMake, FindsTheTargetsOwnOutlineElseTheFirstUnderItAndCopiesEachLevel) {
  engine::Runtime runtime;
  engine::SceneObject& target = runtime.CreateObject("Target");
  EXPECT_FALSE(OutlineLevels::Make(target, {}));  // no outline: nothing to switch
  engine::SceneObject& first = runtime.CreateObject("First");
  first.GetTransform().SetParent(&target.GetTransform(), false);
  engine::SceneObject& deep = runtime.CreateObject("Deep");
  deep.GetTransform().SetParent(&first.GetTransform(), false);
  auto& deepOutline = deep.AddComponent<engine::Outlinable>();
  engine::SceneObject& second = runtime.CreateObject("Second");
  second.GetTransform().SetParent(&target.GetTransform(), false);
  second.AddComponent<engine::Outlinable>();

  const std::vector<std::shared_ptr<DisableOutlineLOD>> perLevel = {OutlineSetting(false, "Near"),
                                                                    OutlineSetting(true, "Far")};
  std::optional<OutlineLevels> made = OutlineLevels::Make(target, perLevel);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->outline.Get(), &deepOutline);  // depth first: the first child's tree comes first
  EXPECT_EQ(made->index, OutlineLevels::UNSET);
  EXPECT_EQ(made->name, "Outline");
  ASSERT_EQ(made->levels.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(made->levels[k].Index(), k);
    EXPECT_EQ(made->levels[k].outlinable.Get(), &deepOutline);
    EXPECT_EQ(made->levels[k].Disable(), perLevel[k]->settings.Disable());
    EXPECT_EQ(made->levels[k].Name(), perLevel[k]->settings.Name());
  }
  perLevel[1]->settings.SetDisabled = false;  // the levels hold copies
  made->Apply(1);
  EXPECT_FALSE(deepOutline.Enabled());

  auto& own = target.AddComponent<engine::Outlinable>();
  EXPECT_EQ(OutlineLevels::Make(target, perLevel)->outline.Get(), &own);
}

TEST(DisableOutlineLODInstanceTest, TakesAnOutlineAndDropsAnyOtherComponent) {
  engine::Runtime runtime;
  engine::SceneObject& object = runtime.CreateObject("Object");
  auto& outline = object.AddComponent<engine::Outlinable>();
  auto& other = object.AddComponent<engine::Camera>();
  Optimizers::DisableOutlineLODInstance settings;
  settings.TakeComponent(&outline);
  EXPECT_EQ(settings.outlinable.Get(), &outline);
  settings.TakeComponent(nullptr);  // missing: unchanged
  EXPECT_EQ(settings.outlinable.Get(), &outline);
  settings.TakeComponent(&other);
  EXPECT_EQ(settings.outlinable.Get(), nullptr);
}

}  // namespace
