/*
 * Pins how the generator turns a level number and the remote values into a template, a random
 * sequence and a segment pool. The fixture writes tiny templates whose name equals their file
 * name, so a test can read the chosen file off the returned root. A test sets the remote values
 * first, then calls the generator and compares names or draws. Where a fallback is expected, the
 * error lines are announced before the call that logs them.
 */
#include "game/run/levels/level_generator.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/config/remote_config.h"
#include "game/run/levels/level_types.h"
#include "tests/game/framework/content_folder.h"
#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"

namespace {

// Gives the project path that the authored lists hold, which is longer than the resource name used
// for loading: LevelPath("L1") is Assets/Resources/Levels/L1.json, while the file loads as
// Levels/L1.
std::string LevelPath(const std::string& name) { return "Assets/Resources/Levels/" + name + ".json"; }
std::string SegmentPath(const std::string& name) { return "Assets/Resources/Segments/" + name + ".json"; }

// A runtime with a content folder of empty templates named like their files,
// a remote configuration and a generator over five authored levels L1..L5.
class RunLevelsGenerator : public testing::Test {
 protected:
  RunLevelsGenerator() {
    RegisterLevelTypes();
    for (const char* name : {"L1", "L2", "L3", "L4", "L5", "V3", "Random", "Bonus"}) {
      WriteTemplate("Levels", name);
    }
    for (const char* name : {"A", "B", "C", "GlobalA", "Level5A", "Level5B"}) WriteTemplate("Segments", name);
    config->OnLoaded();
    for (const char* name : {"L1", "L2", "L3", "L4", "L5"}) generator.levels.push_back(LevelPath(name));
    generator.levelRandom = LevelPath("Random");
    generator.levelBonus = LevelPath("Bonus");
    // L3 gets a usable replacement and L2 an empty one, so both outcomes of an override can be
    // tested by level number.
    generator.levelOverrides = {{LevelPath("L3"), LevelPath("V3")}, {LevelPath("L2"), ""}};
  }

  // Writes a template that carries nothing but its name, such as {"template": {"name": "L1"}}.
  // File name and object name must stay equal, since NameOf is how the tests identify the file
  // that was loaded.
  void WriteTemplate(const std::string& folderName, const std::string& name) {
    folder.Write("Resources/" + folderName + "/" + name + ".json",
                 nlohmann::json{{"template", {{"name", name}}}}.dump());
  }

  // Sets the three values that steer the choice: the level order, the variant switch and the
  // levels that use variants. It has to return void because ASSERT_TRUE leaves the function with a
  // plain return.
  void SetRemote(const std::string& levelsList, bool useVariants, const std::string& variants) {
    ASSERT_TRUE(client.SetSourceValues(
        {{"S_LEVELS_LIST", levelsList}, {"B_USE_LEVELS_VARIANTS", useVariants}, {"S_LEVELS_VARIANTS", variants}}));
  }

  static std::string NameOf(const engine::Ref<engine::SceneObject>& root) { return root ? root->Name() : "none"; }

  // Declared first because the references below are taken from it, and members are built in this
  // order. Destruction runs the other way, so the generator and the configuration go before the
  // runtime.
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  framework_test::ContentFolder folder{resources};
  engine::RemoteConfigClient& client = engine::RemoteConfigClient::Of(runtime);
  // The generator is not handed this object. Resetting the pointer is how a test takes the remote
  // configuration away.
  std::shared_ptr<RemoteConfig> config = std::make_shared<RemoteConfig>();
  LevelGenerator generator;
};

// ---- Level choice ---------------------------------------------------------------------

struct ChoiceCase {
  const char* name;
  std::string levelsList;
  bool useVariants;
  std::string variants;
  int levelNr;
  LevelType type;
  std::string level;
};

// googletest finds this overload through the type's namespace and prints a case as its name
// instead of its bytes.
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class RunLevelsChoice : public RunLevelsGenerator, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(RunLevelsChoice, BuildsTheLevelForTheNumber) {
  const ChoiceCase& c = GetParam();
  SetRemote(c.levelsList, c.useVariants, c.variants);
  EXPECT_EQ(NameOf(generator.GetLevelFab(c.levelNr, c.type)), c.level);
}

constexpr LevelType NORMAL = LevelType::Normal;

// With "0,2,99" and five levels, 0 and 99 are out of range and become their positions, giving
// 1,2,3: level 3 is L3, and level 4 is past the end, so Random. With "3,1,2" and variants "1",
// level 1 leads to L3, whose path has the override V3. The variant list is matched against the
// played number while the override is matched by path, so variants "3" leaves level 3 at L2.
INSTANTIATE_TEST_SUITE_P(
    Levels, RunLevelsChoice,
    testing::Values(ChoiceCase{"DefaultFirst", "default", false, "", 1, NORMAL, "L1"},
                    ChoiceCase{"DefaultLast", "default", false, "", 5, NORMAL, "L5"},
                    ChoiceCase{"DefaultPastTheListIsProcedural", "default", false, "", 6, NORMAL, "Random"},
                    ChoiceCase{"FarPastTheListNeverWraps", "default", false, "", 11, NORMAL, "Random"},
                    ChoiceCase{"ZeroTakesTheFirst", "default", false, "", 0, NORMAL, "L1"},
                    ChoiceCase{"NegativeTakesTheFirst", "default", false, "", -7, NORMAL, "L1"},
                    ChoiceCase{"LowestIntTakesTheFirst", "default", false, "", INT_MIN, NORMAL, "L1"},
                    ChoiceCase{"RemoteOrderLevel1", "3,1,2", false, "", 1, NORMAL, "L3"},
                    ChoiceCase{"RemoteOrderLevel2", "3,1,2", false, "", 2, NORMAL, "L1"},
                    ChoiceCase{"RemoteOrderLevel3", "3,1,2", false, "", 3, NORMAL, "L2"},
                    ChoiceCase{"ShortRemoteOrderEndsTheListEarly", "3,1,2", false, "", 4, NORMAL, "Random"},
                    ChoiceCase{"RemoteOrderTrimmedAndLowerCased", "  3,1,2 ", false, "", 1, NORMAL, "L3"},
                    ChoiceCase{"RemoteDefaultInCapitals", " DEFAULT ", false, "", 4, NORMAL, "L4"},
                    ChoiceCase{"InvalidEntriesTakeTheirPosition", "0,2,99", false, "", 3, NORMAL, "L3"},
                    ChoiceCase{"InvalidEntriesStillShortenTheList", "0,2,99", false, "", 4, NORMAL, "Random"},
                    ChoiceCase{"BadFormatKeepsTheAuthoredOrder", "1,,2", false, "", 4, NORMAL, "L4"},
                    ChoiceCase{"TrailingCommaKeepsTheAuthoredOrder", "3,1,", false, "", 1, NORMAL, "L1"},
                    ChoiceCase{"Bonus", "3,1,2", true, "1", 1, LevelType::Bonus, "Bonus"},
                    ChoiceCase{"BonusPastTheList", "default", false, "", 40, LevelType::Bonus, "Bonus"},
                    ChoiceCase{"VariantLevel", "default", true, "2,3", 3, NORMAL, "V3"},
                    ChoiceCase{"VariantsOff", "default", false, "2,3", 3, NORMAL, "L3"},
                    ChoiceCase{"NotAVariantLevel", "default", true, "2,4", 3, NORMAL, "L3"},
                    ChoiceCase{"NoVariants", "default", true, "none", 3, NORMAL, "L3"},
                    ChoiceCase{"BadVariantListMeansNoVariants", "default", true, "3,", 3, NORMAL, "L3"},
                    ChoiceCase{"OverrideFollowsThePathNotTheNumber", "3,1,2", true, "1", 1, NORMAL, "V3"},
                    ChoiceCase{"OverrideOfTheOriginalNumberDoesNotApply", "3,1,2", true, "3", 3, NORMAL, "L2"},
                    ChoiceCase{"EmptyOverrideKeepsTheOriginal", "default", true, "2", 2, NORMAL, "L2"},
                    ChoiceCase{"VariantPastTheListIsProcedural", "default", true, "8", 8, NORMAL, "Random"},
                    ChoiceCase{"OversizedVariantEntryDropped", "default", true, "99999999999,3", 3, NORMAL, "V3"}),
    test_support::PrintedName());

TEST_F(RunLevelsGenerator, WithoutRemoteConfigurationTheAuthoredOrderHoldsWithoutVariants) {
  // L3 has the override V3 in the fixture, so getting L3 shows that variants are off without a
  // configuration. Level 6 is one past the five authored levels.
  config.reset();
  EXPECT_EQ(NameOf(generator.GetLevelFab(3, NORMAL)), "L3");
  EXPECT_EQ(NameOf(generator.GetLevelFab(6, NORMAL)), "Random");
}

TEST_F(RunLevelsGenerator, GetLevelsListsThePathsInRemoteOrder) {
  SetRemote("2,2,5", false, "");
  EXPECT_EQ(generator.GetLevels(), (std::vector{LevelPath("L2"), LevelPath("L2"), LevelPath("L5")}));
}

// ---- Missing templates -------------------------------------------------------------

TEST_F(RunLevelsGenerator, AMissingOverrideFallsBackToTheOriginalLevel) {
  SetRemote("default", true, "4");
  // Joins the fixture's overrides for L3 and L2. Level 4 is on the variant list, so Gone is tried
  // first and the choice then goes back to L4.
  generator.levelOverrides.push_back({LevelPath("L4"), LevelPath("Gone")});
  test_support::ExpectErrorLog("Levels/Gone");
  test_support::ExpectErrorLog("trying \"" + LevelPath("L4") + "\"");
  EXPECT_EQ(NameOf(generator.GetLevelFab(4, NORMAL)), "L4");
}

TEST_F(RunLevelsGenerator, AMissingListLevelFallsBackToTheProceduralLevel) {
  SetRemote("default", false, "");
  // Index 1 is level 2, as level numbers start at 1. The fallback passes over the neighbouring
  // authored levels and goes to the procedural one.
  generator.levels[1] = LevelPath("Gone");
  test_support::ExpectErrorLog("Levels/Gone");
  test_support::ExpectErrorLog("trying \"" + LevelPath("Random") + "\"");
  EXPECT_EQ(NameOf(generator.GetLevelFab(2, NORMAL)), "Random");
}

TEST_F(RunLevelsGenerator, APathOutsideTheResourcesFolderFallsBackWithAnError) {
  SetRemote("default", false, "");
  // The path has no Resources folder in it, unlike the other paths of the fixture. A bonus level,
  // too, falls back to the procedural level.
  generator.levelBonus = "Assets/Levels/Bonus.json";
  test_support::ExpectErrorLog("trying \"" + LevelPath("Random") + "\"");
  EXPECT_EQ(NameOf(generator.GetLevelFab(1, LevelType::Bonus)), "Random");
}

TEST_F(RunLevelsGenerator, NothingLoadingGivesNoneAndStillReseeds) {
  SetRemote("default", false, "");
  generator.levelRandom = LevelPath("GoneRandom");
  test_support::ExpectErrorLog("Levels/GoneRandom");
  test_support::ExpectErrorLog("no level template loads for level 9");
  EXPECT_FALSE(generator.GetLevelFab(9, NORMAL));
  // The sequence must belong to level 9 even though no template came back. With the factor 21 that
  // the seed test checks, the seed is 189.
  PelkoBase::SeededRandom expected(9 * LevelGenerator::LEVEL_SEED_FACTOR);
  EXPECT_EQ(generator.LevelRandom().Next(), expected.Next());
}

TEST_F(RunLevelsGenerator, AnEmptyListWithALevelBelowOneIsProcedural) {
  SetRemote("default", false, "");
  // Numbers below 1 otherwise take the first authored level; with an empty list there is no first
  // one.
  generator.levels.clear();
  EXPECT_EQ(NameOf(generator.GetLevelFab(0, NORMAL)), "Random");
  EXPECT_EQ(NameOf(generator.GetLevelFab(-3, NORMAL)), "Random");
}

TEST_F(RunLevelsGenerator, NoPathsAtAllGiveNone) {
  SetRemote("default", false, "");
  generator.levels.clear();
  generator.levelRandom.clear();
  test_support::ExpectErrorLog("no level template is set for level 1");
  EXPECT_FALSE(generator.GetLevelFab(1, NORMAL));
}

// ---- Seeded generators -------------------------------------------------------------

class RunLevelsSeed : public RunLevelsGenerator, public testing::WithParamInterface<int> {};

TEST_P(RunLevelsSeed, SeedsFromTheLevelNumber) {
  const int level = GetParam();
  // The returned template is ignored; the call is made because it reseeds the generators.
  generator.GetLevelFab(level, NORMAL);
  // The products wrap to 32 bits for numbers too large to multiply.
  PelkoBase::SeededRandom construction(static_cast<std::int32_t>(static_cast<std::int64_t>(level) * 21));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(generator.LevelRandom().Next(100), construction.Next(100)) << i;
  // The model index is the first draw of a generator of its own, seeded with the level times 43.
  // The eight draws taken above from LevelRandom must not shift it.
  PelkoBase::SeededRandom goldDigger(static_cast<std::int32_t>(static_cast<std::int64_t>(level) * 43));
  EXPECT_EQ(generator.GoldDiggerModelIndex(), goldDigger.Next(2));
}

// Zero, negative and extreme numbers are included because the seed is a wrapped product. For
// INT_MAX, 2147483647 * 21 keeps its low 32 bits and becomes 2147483627; for INT_MIN the result is
// INT_MIN again. Multiplying in 64 bits avoids signed overflow in the test itself.
INSTANTIATE_TEST_SUITE_P(Levels, RunLevelsSeed, testing::Values(1, 2, 7, 13, 40, 0, -5, INT_MAX, INT_MIN),
                         test_support::PrintedName());

TEST_F(RunLevelsGenerator, TheSameLevelTwiceGivesTheSameSequence) {
  std::vector<int> first;
  std::vector<int> second;
  generator.GetLevelFab(12, NORMAL);
  for (int i = 0; i < 16; ++i) first.push_back(generator.LevelRandom().Next(1000));
  // Another level in between moves the generator to a different state, and the second run asks for
  // a bonus level. The sequence must depend on the number alone.
  generator.GetLevelFab(3, LevelType::Bonus);
  generator.GetLevelFab(12, LevelType::Bonus);
  for (int i = 0; i < 16; ++i) second.push_back(generator.LevelRandom().Next(1000));
  EXPECT_EQ(first, second);
}

TEST_F(RunLevelsGenerator, TheGoldDiggerModelVariesWithTheLevel) {
  bool seen[2] = {false, false};
  for (int level = 1; level <= 20; ++level) {
    generator.GetLevelFab(level, NORMAL);
    ASSERT_GE(generator.GoldDiggerModelIndex(), 0);
    ASSERT_LE(generator.GoldDiggerModelIndex(), 1);
    seen[generator.GoldDiggerModelIndex()] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]);
}

// ---- Segments ----------------------------------------------------------------------

struct SegmentCase {
  const char* name;
  bool useVariants;
  std::string variants;
  int levelNumber;
  std::string original;
  std::string segment;
};

void PrintTo(const SegmentCase& c, std::ostream* out) { *out << c.name; }

class RunLevelsSegmentChoice : public RunLevelsGenerator, public testing::WithParamInterface<SegmentCase> {
 protected:
  RunLevelsSegmentChoice() {
    generator.globalSegmentsOverrides = {{SegmentPath("A"), SegmentPath("GlobalA")}};
    // Level 5 has two entries. For C the first gives an empty replacement and the second gives A;
    // the expected result is C, so the search ends at the first entry for a level.
    generator.randomLevelOverrides = {{4, {{SegmentPath("B"), SegmentPath("C")}}},
                                      {5,
                                       {{SegmentPath("A"), SegmentPath("Level5A")},
                                        {SegmentPath("C"), ""},
                                        {SegmentPath("B"), SegmentPath("Level5B")}}},
                                      {5, {{SegmentPath("C"), SegmentPath("A")}}}};
  }
};

TEST_P(RunLevelsSegmentChoice, AppliesTheSegmentOverrides) {
  const SegmentCase& c = GetParam();
  SetRemote("default", c.useVariants, c.variants);
  EXPECT_EQ(NameOf(generator.GetSegmentForLevel(c.levelNumber, SegmentPath(c.original))), c.segment);
}

// A level has to be on the variant list before an override applies. For level 5, A gives GlobalA
// although Level5A is also listed, while B has no global entry and gives Level5B. Level 6 has no
// entry of its own: A is still replaced globally and B stays B.
INSTANTIATE_TEST_SUITE_P(Segments, RunLevelsSegmentChoice,
                         testing::Values(SegmentCase{"VariantsOff", false, "5", 5, "B", "B"},
                                         SegmentCase{"NotAVariantLevel", true, "4", 5, "B", "B"},
                                         SegmentCase{"PerLevelOverride", true, "5", 5, "B", "Level5B"},
                                         SegmentCase{"GlobalHidesPerLevel", true, "5", 5, "A", "GlobalA"},
                                         SegmentCase{"GlobalOnAnyVariantLevel", true, "6", 6, "A", "GlobalA"},
                                         SegmentCase{"EmptyReplacementKeepsTheOriginal", true, "5", 5, "C", "C"},
                                         SegmentCase{"OnlyTheFirstEntryOfTheLevelCounts", true, "5", 5, "C", "C"},
                                         SegmentCase{"OtherLevelsEntry", true, "4,5", 4, "B", "C"},
                                         SegmentCase{"NoEntryForTheLevel", true, "6", 6, "B", "B"},
                                         // Level 7 is past the five authored levels: its segment overrides still apply.
                                         SegmentCase{"PastTheList", true, "7", 7, "A", "GlobalA"}),
                         test_support::PrintedName());

TEST_F(RunLevelsGenerator, AnEmptyGlobalReplacementKeepsTheOriginalAndHidesPerLevelOnes) {
  SetRemote("default", true, "5");
  // The global entry for B counts as found although its replacement is empty. It keeps B and stops
  // Level5B from applying.
  generator.globalSegmentsOverrides = {{SegmentPath("B"), ""}};
  generator.randomLevelOverrides = {{5, {{SegmentPath("B"), SegmentPath("Level5B")}}}};
  EXPECT_EQ(NameOf(generator.GetSegmentForLevel(5, SegmentPath("B"))), "B");
}

TEST_F(RunLevelsGenerator, AMissingSegmentOverrideFallsBackToTheOriginal) {
  SetRemote("default", true, "5");
  generator.randomLevelOverrides = {{5, {{SegmentPath("B"), SegmentPath("Gone")}}}};
  test_support::ExpectErrorLog("Segments/Gone");
  test_support::ExpectErrorLog("using the original");
  EXPECT_EQ(NameOf(generator.GetSegmentForLevel(5, SegmentPath("B"))), "B");
}

// ---- Collect segments and content ---------------------------------------------------

TEST_F(RunLevelsGenerator, JumpSegmentsJoinThePlainPoolOnlyWhenSwitchedOn) {
  generator.collectSegments = {"a", "b"};
  generator.jumpSegments = {"j1", "j2"};
  EXPECT_EQ(generator.CollectSegments(), (std::vector<std::string>{"a", "b"}));
  // The switch takes effect on the next call. The last check makes sure the jump segments were not
  // appended to the authored list itself, where repeated calls would add them again.
  ASSERT_TRUE(client.SetSourceValues({{"B_USE_JUMP_SEGMENTS", true}}));
  EXPECT_EQ(generator.CollectSegments(), (std::vector<std::string>{"a", "b", "j1", "j2"}));
  EXPECT_EQ(generator.collectSegments, (std::vector<std::string>{"a", "b"}));
}

TEST_F(RunLevelsGenerator, LoadsFromContent) {
  // The keys have to match the field names exactly, including the spelling "overriden". Short
  // values such as "g4" or "y" name no file here; loading keeps them as text.
  folder.Write("Resources/Levels/Generator.json", R"({"asset": "LevelGenerator", "fields": {
    "levels": ["Assets/Resources/Levels/L2.json", "Assets/Resources/Levels/L1.json"],
    "levelRandom": "Assets/Resources/Levels/Random.json",
    "levelBonus": "Assets/Resources/Levels/Bonus.json",
    "levelOverrides": [{"original": "Assets/Resources/Levels/L1.json", "overriden": "Assets/Resources/Levels/V3.json"}],
    "startSegment": "s", "goalSegment": "g", "goalSegmentNoIsland": "gn", "goal4StepsSegment": "g4",
    "investSegment": "i", "collectSegments": ["c"], "jumpSegments": ["j"],
    "randomLevelOverrides": [{"levelNumber": 2, "segmentsOverrides": [{"original": "x", "overriden": "y"}]}],
    "globalSegmentsOverrides": [{"original": "p", "overriden": "q"}]}})");
  const std::shared_ptr<LevelGenerator> loaded = resources.Load<LevelGenerator>("Levels/Generator");
  ASSERT_TRUE(loaded);
  SetRemote("default", true, "2");
  EXPECT_EQ(NameOf(loaded->GetLevelFab(1, NORMAL)), "L2");
  // The loaded list holds L2 and then L1. Level 2 is therefore L1, is on the variant list and is
  // replaced by V3; level 3 is past the two entries.
  EXPECT_EQ(NameOf(loaded->GetLevelFab(2, NORMAL)), "V3");
  EXPECT_EQ(NameOf(loaded->GetLevelFab(3, NORMAL)), "Random");
  EXPECT_EQ(loaded->goal4StepsSegment, "g4");
  ASSERT_EQ(loaded->randomLevelOverrides.size(), 1u);
  EXPECT_EQ(loaded->randomLevelOverrides[0].segmentsOverrides[0].overriden, "y");
  EXPECT_EQ(loaded->globalSegmentsOverrides[0].original, "p");
}

}  // namespace
