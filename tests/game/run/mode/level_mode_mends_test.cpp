// What the run mode does when a level cannot be built: an error line, no level,
// no runner, and the mode stays usable for the next request.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "game/run/levels/level_generator.h"
#include "tests/game/run/mode/run_mode_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using run_mode_test::RunModeScene;

struct UnbuildableCase {
  const char* name;
  const char* levelPath;     // the generator's only level; "" for none
  const char* templateJson;  // written at Resources/Levels/Broken.json when given
  const char* generatorError;
  const char* modeError;
};

class RunModeUnbuildableLevel : public testing::TestWithParam<UnbuildableCase> {};

TEST_P(RunModeUnbuildableLevel, StopsTheSetUpWithoutALevel) {
  const UnbuildableCase& c = GetParam();
  RunModeScene scene;
  test_support::TempDir content;
  engine::Resources::Of(scene.runtime).SetContentRoot(content.Path());
  if (c.templateJson[0]) content.Write("Resources/Levels/Broken.json", c.templateJson);
  auto generator = std::make_shared<LevelGenerator>();
  if (c.levelPath[0]) generator->levels = {c.levelPath};
  scene.mode->levelGenerator = generator;
  int loads = 0;
  scene.mode->onLevelLoaded.AddListener(engine::Listener<>([&loads] { ++loads; }));

  if (c.generatorError[0]) test_support::ExpectErrorLog(c.generatorError);
  test_support::ExpectErrorLog(c.modeError);
  scene.mode->OnEnter();
  scene.RunSeconds(0.5f);

  EXPECT_EQ(scene.mode->Level(), nullptr);
  EXPECT_EQ(scene.mode->Player(), nullptr);
  EXPECT_FALSE(scene.mode->IsLoading());
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(scene.mode->Owner().Children().size(), 0u) << "nothing half-built is left under the mode";

  // The next request tries again.
  if (c.generatorError[0]) test_support::ExpectErrorLog(c.generatorError);
  test_support::ExpectErrorLog(c.modeError);
  scene.mode->OnNextClicked();
  EXPECT_EQ(loads, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RunModeUnbuildableLevel,
    testing::Values(UnbuildableCase{"NoTemplate", "", "", "no level template is set for level 1",
                                    "no level template for level 1"},
                    UnbuildableCase{"TemplateWithoutLevelBase", "Assets/Resources/Levels/Broken.json",
                                    R"({"template": {"name": "Broken"}})", "", "\"Levels/Broken\" has no LevelBase"}),
    [](const testing::TestParamInfo<UnbuildableCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(RunModeUnbuildableLevel, NoGeneratorIsAnError) {
  RunModeScene scene;
  test_support::ExpectErrorLog("has no level generator");
  scene.mode->OnEnter();
  EXPECT_EQ(scene.mode->Level(), nullptr);
  EXPECT_FALSE(scene.mode->IsLoading());
}

}  // namespace

namespace {

// A request while the mode's object is inactive (not entered, or exited) would
// start no routine; it is refused so the mode is not left "loading" for ever.
TEST(RunModeUnenteredRequest, IsRefusedWithoutLeavingALoadOpen) {
  run_mode_test::RunModeScene scene;
  scene.mode->Owner().SetActive(false);
  scene.mode->StartLevel(LevelType::Normal, false);
  EXPECT_FALSE(scene.mode->IsLoading());
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "while the run mode is not entered"));
  scene.mode->Owner().SetActive(true);
  test_support::ExpectErrorLog("has no level generator");
  scene.mode->StartLevel(LevelType::Normal, false);
  EXPECT_FALSE(scene.mode->IsLoading());
}

}  // namespace
