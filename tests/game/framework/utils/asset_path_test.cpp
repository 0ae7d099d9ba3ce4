/*
 * Project paths are turned into resource names, first as plain string cases and then as part of
 * real loads. The loads run against a runtime whose resources are fed by JSON files that the test
 * writes beforehand. Two kinds of failure are kept apart: a path that does not convert yields
 * nothing and logs nothing, while a converted path without a resource is reported as an error.
 */
#include "game/framework/utils/asset_path.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/scene/runtime.h"
#include "game/framework/collectibles/collectible_model.h"
#include "game/framework/core/framework_types.h"
#include "game/framework/core/value_assets.h"
#include "tests/game/framework/content_folder.h"
#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"

namespace {

struct PathCase {
  const char* name;
  std::string projectPath;
  std::string resourcesPath;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class FrameworkAssetPathConvert : public testing::TestWithParam<PathCase> {};

// The name starts after the first "/Resources/" and ends before the last '.' of what follows:
// "Assets/Resources/Levels/L1.backup.tpl" leaves "Levels/L1.backup.tpl", then "Levels/L1.backup".
// "Resources/L1.x" gives "" because no slash precedes the folder.
TEST_P(FrameworkAssetPathConvert, KeepsThePartAfterTheResourcesFolderWithoutTheExtension) {
  EXPECT_EQ(AssetPath::ConvertToResourcesPath(GetParam().projectPath), GetParam().resourcesPath);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FrameworkAssetPathConvert,
    testing::Values(PathCase{"Level", "Assets/Resources/Levels/L1.x", "Levels/L1"},
                    PathCase{"AnyFolderBefore", "a/Resources/b/c.x", "b/c"},
                    PathCase{"TwoDots", "Assets/Resources/Levels/L1.backup.tpl", "Levels/L1.backup"},
                    PathCase{"NoResourcesFolder", "Assets/Templates/L1.tpl", ""}, PathCase{"Empty", "", ""},
                    PathCase{"ResourcesAtTheStart", "Resources/L1.x", ""},
                    PathCase{"FirstResourcesFolderCounts", "Assets/Resources/A/Resources/B.x", "A/Resources/B"},
                    // No '.' after the resources folder: the whole rest.
                    PathCase{"NoExtension", "Assets/Resources/Levels/L1", "Levels/L1"},
                    PathCase{"DotOnlyBeforeTheFolder", "My.Game/Resources/Levels/L1", "Levels/L1"}),
    test_support::PrintedName());

class FrameworkAssetPathLoad : public testing::Test {
 protected:
  // The JSON files name their types as text, so the types are registered before a test body loads
  // one.
  FrameworkAssetPathLoad() { PelkoBase::RegisterFrameworkTypes(); }
  engine::Runtime runtime;
  // Members are built in the order of declaration: the resources come from the runtime and the
  // folder needs the resources, so these three lines must keep their order.
  engine::Resources& resources = engine::Resources::Of(runtime);
  framework_test::ContentFolder folder{resources};
};

TEST_F(FrameworkAssetPathLoad, LoadsDataAssetsAndTemplatesByProjectPath) {
  // The file ends in .json but is loaded as .asset; this works because conversion drops the
  // extension and both come down to "Values/Lives".
  folder.Write("Resources/Values/Lives.json", R"({"asset": "IntValue", "fields": {"value": 3}})");
  folder.Write("Resources/Models/Coin.json", R"({"template": {"name": "Coin",
    "components": [{"type": "CollectibleModel", "fields": {"shouldRotate": true}}]}})");

  const std::shared_ptr<PelkoBase::IntValue> lives =
      AssetPath::Load<PelkoBase::IntValue>("Assets/Resources/Values/Lives.asset");
  // An ASSERT ends the test here on a failed load, before the next line dereferences the pointer.
  ASSERT_TRUE(lives);
  EXPECT_EQ(lives->Value(), 3);
  const engine::Ref<PelkoBase::CollectibleModel> coin =
      AssetPath::Load<PelkoBase::CollectibleModel>("Assets/Resources/Models/Coin.tpl");
  ASSERT_TRUE(coin);
  EXPECT_TRUE(coin->shouldRotate);
}

TEST_F(FrameworkAssetPathLoad, APathOutsideAResourcesFolderLoadsNothingSilently) {
  EXPECT_FALSE(AssetPath::Load<PelkoBase::IntValue>("Assets/Values/Lives.asset"));
  EXPECT_FALSE(AssetPath::Load<PelkoBase::IntValue>(""));
  EXPECT_TRUE(test_support::CapturedLog().empty());
}

TEST_F(FrameworkAssetPathLoad, AMissingResourceIsNoneAndReportedByTheLoader) {
  // Declared before the load that logs it. Here the path does convert, to "Values/Missing", so the
  // lookup itself runs and fails.
  test_support::ExpectErrorLog("Values/Missing");
  EXPECT_FALSE(AssetPath::Load<PelkoBase::IntValue>("Assets/Resources/Values/Missing.asset"));
}

}  // namespace
