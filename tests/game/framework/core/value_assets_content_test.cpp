// The plain value assets load their authored starting value from content and,
// being shared assets, keep what the game set across scene loads.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "game/framework/core/framework_types.h"
#include "game/framework/core/value_assets.h"
#include "tests/game/framework/content_folder.h"

namespace {

using namespace PelkoBase;

// Gives each test its own runtime and temporary content folder. Tests write JSON first and then
// load it by its path below Resources, without the extension.
class FrameworkValueAssetsContent : public testing::Test {
 protected:
  // Runs before any test body, so the asset type names in the JSON are known by the time of the
  // first Load.
  FrameworkValueAssetsContent() { RegisterFrameworkTypes(); }

  void Write(const std::string& name, const std::string& text) const {
    folder.Write("Resources/Values/" + name + ".json", text);
  }

  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  // Declared after resources because its constructor uses that reference to set the content root,
  // and members are initialised in declaration order.
  framework_test::ContentFolder folder{resources};
};

TEST_F(FrameworkValueAssetsContent, EachPlainValueReadsItsAuthoredValue) {
  Write("OnIsland", R"({"asset": "BoolValue", "fields": {"value": true}})");
  Write("Multipliers", R"({"asset": "IntValue", "fields": {"value": 4}})");
  Write("Earnings", R"({"asset": "FloatValue", "fields": {"value": 12.5}})");
  Write("Title", R"({"asset": "StringValue", "fields": {"value": "rich"}})");
  Write("Offset", R"({"asset": "Vector3Value", "fields": {"value": [1, 2, 3]}})");

  // Checked with ASSERT, so a failed load ends the test before the result is dereferenced on the
  // next line.
  ASSERT_TRUE(resources.Load<BoolValue>("Values/OnIsland"));
  EXPECT_TRUE(resources.Load<BoolValue>("Values/OnIsland")->Value());
  EXPECT_EQ(resources.Load<IntValue>("Values/Multipliers")->Value(), 4);
  EXPECT_FLOAT_EQ(resources.Load<FloatValue>("Values/Earnings")->Value(), 12.5f);
  EXPECT_EQ(resources.Load<StringValue>("Values/Title")->Value(), "rich");
  EXPECT_EQ(resources.Load<Vector3Value>("Values/Offset")->Value(), engine::Vec3(1, 2, 3));
}

TEST_F(FrameworkValueAssetsContent, AValueSetInOneLevelIsSeenByTheNext) {
  Write("Earnings", R"({"asset": "FloatValue", "fields": {"value": 1}})");
  runtime.SetSceneSource([](engine::Runtime&, engine::Scene&, const std::string&) { return true; });
  // The test keeps no handle to the asset. The second Load must still return 250 and not the 1
  // written in the file, which shows that the loaded asset outlives the scene change.
  resources.Load<FloatValue>("Values/Earnings")->Set(250.0f);

  ASSERT_TRUE(runtime.LoadSceneNow("Level2"));
  EXPECT_FLOAT_EQ(resources.Load<FloatValue>("Values/Earnings")->Value(), 250.0f);
}

}  // namespace
