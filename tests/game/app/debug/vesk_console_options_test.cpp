// The console options stored in the preferences and the console's actions on
// a saved game in a temporary folder.

#include "game/app/debug/vesk_console_options.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/device/preferences.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/config/remote_config.h"
#include "game/app/save/launch_days.h"
#include "tests/game/app/save/save_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using Options = VeskConsoleOptions;

// Sets up a console component whose effects can be observed: preferences go to the temporary
// folder, and restarts and scene loads are recorded instead of carried out. The runtime, folder
// and clock come from SaveFixture.
class DebugConsoleOptions : public save_test::SaveFixture {
 protected:
  DebugConsoleOptions() {
    // Done before the component exists, so that nothing it reads or writes can land in another
    // preferences folder.
    engine::Preferences::Of(*runtime).SetFolder(folder.Path());
    // The test makes this asset itself, so it also makes the load call. The member's initializer
    // has run by now, although it is declared further down.
    remoteConfig->OnLoaded();
    engine::SceneObject& object = runtime->CreateObject("Console");
    options = &object.AddComponent<VeskConsoleOptions>();
    // Records the saved level at the moment of the restart, which lets tests check that the level
    // was set first. 0 stands for no save manager.
    options->SetRestartRun([this] {
      const SaveGameManager* save = SaveGameManager::Instance();
      restartsOnLevel.push_back(save ? save->Level() : 0);
    });
    // Returns true so that a load counts as handled; a test can then require that the list stayed
    // empty.
    runtime->SetSceneSource([this](engine::Runtime&, engine::Scene&, const std::string& name) {
      loadedScenes.push_back(name);
      return true;
    });
  }

  // A failed ASSERT leaves only this helper, so the calling test would carry on with the values it
  // had.
  void SetRemote(const nlohmann::json& values) {
    ASSERT_TRUE(engine::RemoteConfigClient::Of(*runtime).SetSourceValues(values));
  }
  engine::PreferenceStore& Store() { return engine::Preferences::Of(*runtime).Store(); }
  static std::string Key(const std::string& option) { return Options::KEY_PREFIX + option; }

  std::shared_ptr<RemoteConfig> remoteConfig = std::make_shared<RemoteConfig>();
  // Not owned: the component belongs to the object created in the runtime.
  VeskConsoleOptions* options = nullptr;
  std::vector<int> restartsOnLevel;  // the saved level at each restart of the run
  std::vector<std::string> loadedScenes;
};

// One row drives the same checks for one flag. The captureless lambdas convert to these function
// pointers, and their auto parameter becomes bool.
struct FlagRow {
  const char* option;
  bool (*get)(const Options&);
  void (*set)(Options&, bool);
  // The value read while the preference has no entry.
  bool absent;  // with the remote switches below turned on
};

// OverrideEnvironment is the one flag here that reads false when absent.
const FlagRow FLAG_ROWS[] = {
    {"OverrideEnvironment", [](const Options& o) { return o.OverrideEnvironment(); },
     [](Options& o, auto v) { o.SetOverrideEnvironment(v); }, false},
    {"UseJumpSegments", [](const Options& o) { return o.UseJumpSegments(); },
     [](Options& o, auto v) { o.SetUseJumpSegments(v); }, true},
    {"OverrideUseCityBuilder", [](const Options& o) { return o.OverrideUseCityBuilder(); },
     [](Options& o, auto v) { o.SetOverrideUseCityBuilder(v); }, true},
    {"UseCityBuilder", [](const Options& o) { return o.UseCityBuilder(); },
     [](Options& o, auto v) { o.SetUseCityBuilder(v); }, true},
    {"OverrideCityBuilderMinLevel", [](const Options& o) { return o.OverrideCityBuilderMinLevel(); },
     [](Options& o, auto v) { o.SetOverrideCityBuilderMinLevel(v); }, true},
    {"OverrideCityBuilderEconomy", [](const Options& o) { return o.OverrideCityBuilderEconomy(); },
     [](Options& o, auto v) { o.SetOverrideCityBuilderEconomy(v); }, true},
};

TEST_F(DebugConsoleOptions, FlagsReadTheirDefaultsWhenAbsentAndStoreOneOrZero) {
  // Both switches are on because UseJumpSegments and UseCityBuilder take their absent values from
  // them.
  SetRemote({{"B_USE_JUMP_SEGMENTS", true}, {"B_USE_CITY_BUILDER", true}});
  for (const FlagRow& row : FLAG_ROWS) {
    SCOPED_TRACE(row.option);
    // Also shows that setting the earlier rows did not write this row's key.
    EXPECT_FALSE(Store().HasKey(Key(row.option)));
    EXPECT_EQ(row.get(*options), row.absent);

    // Writes the opposite of the default, so a getter that ignored the store would fail.
    // UseJumpSegments, absent true, is set to false and stored as 0.
    row.set(*options, !row.absent);
    // The fallback of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(Store().GetInt(Key(row.option), -1), row.absent ? 0 : 1);
    EXPECT_EQ(row.get(*options), !row.absent);

    // Goes past the setter, to put in a number the setter would not write.
    Store().SetInt(Key(row.option), 2);
    EXPECT_FALSE(row.get(*options)) << "only exactly 1 reads true";
  }
}

TEST_F(DebugConsoleOptions, TheRemoteSwitchesAreTheAbsentValuesWhenOff) {
  SetRemote({{"B_USE_JUMP_SEGMENTS", false}, {"B_USE_CITY_BUILDER", false}});
  EXPECT_FALSE(options->UseJumpSegments());
  EXPECT_FALSE(options->UseCityBuilder());
  // Stays true with both switches off: this default does not follow them.
  EXPECT_TRUE(options->OverrideUseCityBuilder());
}

// The same scheme as FlagRow for whole numbers, with the lambdas' auto parameter becoming int.
struct NumberRow {
  const char* option;
  int (*get)(const Options&);
  void (*set)(Options&, int);
  int absent;  // with the remote values below
};

// Environment falls back to 0, while the other two fall back to the remote 11 and 3 that the test
// sets.
const NumberRow NUMBER_ROWS[] = {
    {"Environment", [](const Options& o) { return o.Environment(); }, [](Options& o, auto v) { o.SetEnvironment(v); },
     0},
    {"CityBuilderMinLevel", [](const Options& o) { return o.CityBuilderMinLevel(); },
     [](Options& o, auto v) { o.SetCityBuilderMinLevel(v); }, 11},
    {"CityBuilderEconomy", [](const Options& o) { return o.CityBuilderEconomy(); },
     [](Options& o, auto v) { o.SetCityBuilderEconomy(v); }, 3},
};

TEST_F(DebugConsoleOptions, NumbersReadTheirDefaultsWhenAbsentAndStoreTheValue) {
  SetRemote({{"I_CITY_BUILDER_MIN_LEVEL", 11}, {"I_CITY_BUILDER_ECONOMY", 3}});
  // Environment is clamped to this list, so it needs at least three names for the 2 written below
  // to survive; with no names it would be stored as 0.
  options->SetWorldNames({"City", "Desert", "Snow", "Beach"});
  for (const NumberRow& row : NUMBER_ROWS) {
    SCOPED_TRACE(row.option);
    EXPECT_EQ(row.get(*options), row.absent);
    // 2 differs from all three absent values (0, 11 and 3), so reading it back proves the store
    // was used.
    row.set(*options, 2);
    EXPECT_EQ(Store().GetInt(Key(row.option), -1), 2);
    EXPECT_EQ(row.get(*options), 2);
  }
}

// The number is an index into the world names, so four worlds allow 0 to 3: 99 becomes 3 and -4
// becomes 0.
TEST_F(DebugConsoleOptions, EnvironmentIsClampedIntoTheWorlds) {
  struct Case {
    std::vector<std::string> worlds;
    int written;
    int stored;
    const char* name;
  };
  const Case cases[] = {
      {{"City", "Desert", "Snow", "Beach"}, 99, 3, "Beach"},
      {{"City", "Desert", "Snow", "Beach"}, -4, 0, "City"},
      {{"City", "Desert", "Snow", "Beach"}, 1, 1, "Desert"},
      {{}, 5, 0, ""},  // no worlds: nothing to clamp into
  };
  for (const Case& c : cases) {
    // The names go in before the number, because the clamp uses the list in place when the number
    // is written.
    options->SetWorldNames(c.worlds);
    options->SetEnvironment(c.written);
    // Looks in the store itself, which shows that the clamp happens on writing and not just on
    // reading.
    EXPECT_EQ(Store().GetInt(Key("Environment"), -1), c.stored) << c.written;
    EXPECT_EQ(options->EnvironmentName(), c.name) << c.written;
  }
}

TEST_F(DebugConsoleOptions, TheStoredOptionsAreWrittenToThePreferencesFileOnSave) {
  options->SetCityBuilderEconomy(4);
  ASSERT_TRUE(engine::Preferences::Of(*runtime).Save());
  // A separate store built from the file sees what reached the disk, not what the first one holds
  // in memory.
  const engine::PreferenceStore reread(folder / engine::Preferences::FILE_NAME);
  // The full key is spelled out here instead of built with Key(), so a changed prefix, which would
  // orphan stored options, fails this test.
  EXPECT_EQ(reread.GetInt("VeskConsoleOptions_CityBuilderEconomy", -1), 4);
}

// ---- Actions -----------------------------------------------------------------------------

TEST_F(DebugConsoleOptions, AWrittenLevelBelowTwoIsStoredAsOne) {
  // Since written levels are stored as 1 or more, 0 is free to mean that none was written.
  EXPECT_EQ(options->CurrentLevel(), 0) << "unset";
  const std::pair<int, int> cases[] = {{0, 1}, {-5, 1}, {1, 1}, {2, 2}, {7, 7}};
  for (const auto& [written, stored] : cases) {
    options->SetCurrentLevel(written);
    EXPECT_EQ(options->CurrentLevel(), stored) << written;
  }
}

TEST_F(DebugConsoleOptions, ReloadGameSetsTheWrittenLevelThenRestartsTheRunNotTheScene) {
  SaveGameManager& save = Start();
  save.SetLevel(4);
  options->ReloadGame();
  EXPECT_EQ(save.Level(), 4) << "no level written: the saved level stays";
  // The hook ran even though no level had been written, and it saw the saved 4.
  EXPECT_EQ(restartsOnLevel, std::vector<int>{4});

  options->SetCurrentLevel(7);
  options->ReloadGame();
  EXPECT_EQ(save.Level(), 7);
  EXPECT_EQ(save.CurrentLevel(), 7);
  EXPECT_EQ(restartsOnLevel, (std::vector<int>{4, 7})) << "the level is set before the restart";
  EXPECT_TRUE(loadedScenes.empty());
}

TEST_F(DebugConsoleOptions, ReloadGameWithoutARestartHookSetsTheLevelAndSaysSo) {
  SaveGameManager& save = Start();
  // An empty hook replaces the fixture's recorder, so ReloadGame has nothing to call and must
  // report that.
  options->SetRestartRun({});
  options->SetCurrentLevel(5);
  options->ReloadGame();
  EXPECT_EQ(save.Level(), 5);
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "no run restart"));
  EXPECT_TRUE(loadedScenes.empty());
}

TEST_F(DebugConsoleOptions, ResetUpgradesClearsBothUpgradeCounts) {
  SaveGameManager& save = Start();
  save.BuyUpgrade(UpgradeType::START_MONEY, false);
  save.BuyUpgrade(UpgradeType::IDLE_EARNINGS, false);
  options->ResetUpgrades();
  EXPECT_EQ(save.GetUpgradesBought(UpgradeType::START_MONEY), 0);
  EXPECT_EQ(save.GetUpgradesBought(UpgradeType::IDLE_EARNINGS), 0);
  // Resetting the upgrades also restarts the run, exactly once.
  EXPECT_EQ(restartsOnLevel.size(), 1u);
}

TEST_F(DebugConsoleOptions, ClearSaveStartsOverOnLevelOneAndForgetsEveryPreference) {
  SaveGameManager& save = Start();
  save.SetLevel(9);
  save.MoneyCollected(300);
  // Puts level 9 on disk first, so the level 1 found there later must come from a write made by
  // ClearSave.
  ASSERT_TRUE(save.SaveAndSync());
  options->SetUseCityBuilder(true);
  // This key belongs to LaunchDays and not to the console's options; its removal shows that the
  // clearing goes beyond the option keys.
  Store().SetString(LaunchDays::FIRST_LAUNCH_KEY, "1");

  options->ClearSave();
  // Reads 1, not the 0 of an unset level, although the preferences were cleared.
  EXPECT_EQ(options->CurrentLevel(), 1);
  EXPECT_EQ(save.Level(), 1);
  EXPECT_EQ(save.Cash(), 0);
  EXPECT_EQ(StoredRecord()["level"], 1) << "the cleared save is written";
  EXPECT_FALSE(Store().HasKey(Key("UseCityBuilder")));
  EXPECT_FALSE(Store().HasKey(LaunchDays::FIRST_LAUNCH_KEY));
  // The restart comes after the save is reset: the hook already sees level 1, not 9.
  EXPECT_EQ(restartsOnLevel, std::vector<int>{1});
}

TEST_F(DebugConsoleOptions, SimulateEndOfDayCountsOneMoreDayOnTheLocalDate) {
  // 01:00 local is still the previous day in UTC: the local date counts.
  clock->Set(save_test::At("2026-03-14T01:00:00.000+02:00"));
  EXPECT_EQ(options->TotalDaysSinceLaunch(), 0);
  // The clock stays put; each call moves the stored first launch one day back instead.
  for (int day = 1; day <= 8; ++day) options->SimulateEndOfDay();
  EXPECT_EQ(options->TotalDaysSinceLaunch(), 8);
  // Eight days are one full week of seven and one day over, so week and day are both 1.
  EXPECT_EQ(options->CurrentWeek(), 1);
  EXPECT_EQ(options->CurrentDay(), 1);
  // Eight days before 14 March is 6 March. Counting from the UTC date, still 13 March at 23:00,
  // would give 5 March. The ticks are stored as decimal text.
  EXPECT_EQ(Store().GetString(LaunchDays::FIRST_LAUNCH_KEY),
            std::to_string(LaunchDays::MidnightTicks(std::chrono::year{2026} / std::chrono::March / 6)));
  // The test never calls Save, so finding the key in the file shows that SimulateEndOfDay wrote it
  // out.
  const engine::PreferenceStore reread(folder / engine::Preferences::FILE_NAME);
  EXPECT_TRUE(reread.HasKey(LaunchDays::FIRST_LAUNCH_KEY)) << "saved at once";
}

}  // namespace
