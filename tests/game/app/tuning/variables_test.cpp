/*
 * Checks the tuning asset from three sides: the shipped content loads, the values derived from it
 * come out right, and broken content is reported. The derived values are tested on plain structs
 * filled in code. The validation tests instead write JSON into a temporary content folder and load
 * it through Resources, so they cover parsing, checking and fallback together. They start from a
 * document that passes the checks and change one field, so a logged error can be traced to that
 * field. Types must be registered and the content root set before a load.
 */
#include "game/app/tuning/variables.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/resources.h"
#include "engine/sdk/remote_config_client.h"
#include "game/game_types.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(VariablesTest, ShippedTuningLoadsCleanly) {
  RegisterGameTypes();
  engine::Runtime runtime;
  engine::Resources::Of(runtime).SetContentRoot("content");  // tests run in the source folder
  const auto variables = engine::Resources::Of(runtime).Load<Variables>("Tuning/Variables");
  ASSERT_TRUE(variables);
  EXPECT_FALSE(variables->level.levelWins.empty());
  EXPECT_GT(variables->player.speed, 0.0f);
  EXPECT_GT(variables->moneyStack.indexToValue.Length(), 0u);
}

// The multiplier is applied when Speed() is called and is not stored: 10 * 0.95 = 9.5 with the
// default, then 10 * 1.2 = 12 once the remote value arrives. The last check guards the raw field.
// If Speed() wrote its result back, a second read would multiply again.
TEST(PlayerVarsTest, SpeedAppliesTheRemoteBaseSpeedMultiplierAtEveryRead) {
  engine::Runtime runtime;
  PlayerVars player;
  player.speed = 10.0f;
  EXPECT_FLOAT_EQ(player.Speed(), 9.5f) << "default multiplier 0.95";
  engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"F_BASE_SPEED_MULTIPLIER", 1.2}});
  EXPECT_FLOAT_EQ(player.Speed(), 12.0f);
  EXPECT_FLOAT_EQ(player.speed, 10.0f);
}

TEST(MetaVarsTest, ANewGroupAllowsThreeRewardedButtons) { EXPECT_EQ(MetaVars{}.maxRvCountOnMetaScreen, 3); }

TEST(LevelVarsTest, LevelWinIndexWrapsIntoTheList) {
  engine::Runtime runtime;
  LevelVars level;
  EXPECT_FALSE(level.LevelWinAt(0)) << "empty list";
  // The list holds pointers to objects the runtime owns, so the runtime has to outlive the lookups
  // below.
  for (const char* name : {"Heli", "Boat", "Jet"}) level.levelWins.emplace_back(&runtime.CreateObject(name));
  struct Case {
    int index;
    const char* expected;
  };
  // With three entries, 7 leaves remainder 1, Boat. Negative indexes count back from the end: -1
  // gives 2, Jet, and -4 also gives 2. The last case is the lowest int, written as a subtraction
  // because 2147483648 does not fit an int. Its C++ remainder by 3 is -2, and adding 3 gives 1,
  // Boat. Taking its absolute value first would overflow.
  for (const Case& c : {Case{0, "Heli"}, Case{2, "Jet"}, Case{3, "Heli"}, Case{7, "Boat"}, Case{-1, "Jet"},
                        Case{-4, "Jet"}, Case{-2147483647 - 1, "Boat"}}) {
    const auto win = level.LevelWinAt(c.index);
    ASSERT_TRUE(win) << c.index;
    EXPECT_EQ(win->Name(), c.expected) << c.index;
  }
}

class VariablesValidationTest : public ::testing::Test {
 protected:
  VariablesValidationTest() {
    RegisterGameTypes();
    // The folders must exist first: an ofstream creates the file but not its parent folders, and a
    // failed open throws nothing here.
    std::filesystem::create_directories(content_ / "Resources" / "Tuning");
    std::ofstream(content_ / "Resources" / "Tuning" / "Win.json") << R"({"template": {"name": "Win"}})";
    engine::Resources::Of(runtime_).SetContentRoot(content_.Path());
  }

  // Replaces the tuning file with the given fields and loads it through the fixture's runtime.
  std::shared_ptr<Variables> Load(const nlohmann::json& fields) {
    nlohmann::json document = {{"asset", "Variables"}, {"fields", fields}};
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the load reads the file.
    std::ofstream(content_ / "Resources" / "Tuning" / "Variables.json") << document.dump();
    return engine::Resources::Of(runtime_).Load<Variables>("Tuning/Variables");
  }

  /// Every curve and list the checks want, so a case adds only its own fault.
  static nlohmann::json Valid() {
    const nlohmann::json curve = {{0, 0}, {1, 1}};
    return {
        {"player",
         {{"xMoveToRotation", curve},
          {"upgradeRotation", curve},
          {"crashJump", curve},
          {"jumpPadJump", curve},
          {"islandJump", curve}}},
        {"moneyStack", {{"indexToValue", curve}, {"diffToStackSpeed", curve}}},
        {"level", {{"levelWins", {{{"template", "Tuning/Win"}}}}}},
        {"board", {{"levelToGraphDuration", curve}}},
        {"camera", {{"stackHeightToFollowMix", curve}, {"stackCountToFollowOffset", curve}}},
        {"upgrades", {{"upgradeToPrice", curve}, {"upgradesToIdlePrHour", curve}, {"upgradesToStartMoney", curve}}},
    };
  }

  // Declared before the runtime, so it is destroyed after it and the content folder outlasts its
  // reader.
  test_support::TempDir content_;
  engine::Runtime runtime_;
};

TEST_F(VariablesValidationTest, ValidTuningLoadsWithoutErrors) {
  const auto variables = Load(Valid());
  ASSERT_TRUE(variables);
  EXPECT_EQ(variables->level.levelWins.size(), 1u);
}

TEST_F(VariablesValidationTest, FaultsNameTheFileAndFieldAndNumbersFallBackToDefaults) {
  struct Case {
    const char* group;
    const char* field;
    nlohmann::json value;
    const char* message;
    std::function<bool(const Variables&)> fellBack;
  };
  // Numbers are compared with a default-constructed group, so changing a default does not break
  // these cases. An empty list or curve has no default to return to: it stays empty, and the asset
  // still loads.
  const std::vector<Case> cases = {
      {"player", "speed", -2.0, "must be above 0",
       [](const Variables& v) { return v.player.speed == PlayerVars{}.speed; }},
      {"player", "boardSpeed", 0.0, "must be above 0",
       [](const Variables& v) { return v.player.boardSpeed == PlayerVars{}.boardSpeed; }},
      {"player", "timePrRedLoss", 0.0, "must be above 0",
       [](const Variables& v) { return v.player.timePrRedLoss == PlayerVars{}.timePrRedLoss; }},
      {"board", "pointCount", 1, "must be at least 2",
       [](const Variables& v) { return v.board.pointCount == BoardVars{}.pointCount; }},
      {"board", "percentPerUnitY", 0, "must be at least 1",
       [](const Variables& v) { return v.board.percentPerUnitY == BoardVars{}.percentPerUnitY; }},
      {"metaVars", "maxRvCountOnMetaScreen", -1, "must be at least 0",
       [](const Variables& v) { return v.metaVars.maxRvCountOnMetaScreen == 3; }},
      {"level", "levelWins", nlohmann::json::array(), "the list is empty",
       [](const Variables& v) { return !v.level.LevelWinAt(0); }},
      {"player", "crashJump", nlohmann::json::array(), "the curve has no keys",
       [](const Variables& v) { return v.player.crashJump.Length() == 0; }},
  };
  for (const Case& c : cases) {
    // The cases rewrite one and the same path, so each loads it through a runtime that has not
    // loaded it before.
    engine::Runtime runtime;
    engine::Resources::Of(runtime).SetContentRoot(content_.Path());
    nlohmann::json fields = Valid();
    // Indexing adds what is absent: Valid() has no "metaVars" group, so that case creates both the
    // group and the field, while "crashJump" replaces a good curve.
    fields[c.group][c.field] = c.value;
    nlohmann::json document = {{"asset", "Variables"}, {"fields", fields}};
    std::ofstream(content_ / "Resources" / "Tuning" / "Variables.json") << document.dump();
    const std::string field = std::string(c.group) + "." + c.field;
    // Announced before the load, since the load is what logs it. The first case expects: field
    // "player.speed" of Variables: must be above 0.
    test_support::ExpectErrorLog("field \"" + field + "\" of Variables: " + c.message);
    const auto variables = engine::Resources::Of(runtime).Load<Variables>("Tuning/Variables");
    ASSERT_TRUE(variables) << field;
    EXPECT_TRUE(c.fellBack(*variables)) << field;
    EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Error, "Tuning/Variables.json")) << field;
  }
}

TEST_F(VariablesValidationTest, AMissingFinishTrackIsReportedByIndex) {
  nlohmann::json fields = Valid();
  // The first entry is good and the second is null, so the message must carry index 1, counted
  // from zero. The load still returns the asset.
  fields["level"]["levelWins"] = {{{"template", "Tuning/Win"}}, nullptr};
  test_support::ExpectErrorLog("field \"level.levelWins[1]\" of Variables: no template");
  ASSERT_TRUE(Load(fields));
}

}  // namespace
