// The saved game's life on disk: first launch, loading, writing, and the
// faults a stored file can carry.

#include "game/app/save/save_game_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/device/atomic_file.h"
#include "tests/game/app/save/save_fixture.h"
#include "tests/support/disk_faults.h"
#include "tests/support/log_capture.h"

namespace {

using save_test::At;
using test_support::CountLog;
using test_support::ExpectErrorLog;

// Runs a manager against real files in a temporary folder and compares three things: the record in
// memory, the stored JSON and the currencies that mirror the record. A test usually prepares the
// file or the rules, calls Start to load, changes something, and then reads the file back or
// launches again with NewRuntime. Tables of cases share one folder, so each case clears what an
// earlier one left there. Failures are checked through the log as well, where the number of error
// lines matters as much as their text.
class SaveGameManagerFile : public save_test::SaveFixture {
 protected:
  /// A new launch on an empty save folder.
  void NewRuntimeOnAnEmptyFolder() {
    // Clearing the folder also removes backups and set-aside files. A leftover backup would be
    // restored where a test expects a fresh start, and a leftover ".corrupt-1" would stand in the
    // way of the name the next case expects.
    NewRuntime();
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
  }
  std::string BackupText() const { return engine::ReadWholeFile(SavePath().string() + ".bak").value_or("<none>"); }
};

TEST_F(SaveGameManagerFile, FirstLaunchStartsANewRecordAndWritesItAtOnce) {
  SaveGameManager& m = Start();

  EXPECT_EQ(m.Level(), 1);
  EXPECT_EQ(m.CurrentLevel(), 1);
  EXPECT_EQ(m.Cash(), 0);
  EXPECT_TRUE(m.SoundOn());
  EXPECT_TRUE(m.HapticsOn());
  // Index 0 is already in both unlocked lists of a new record, so unlocking goes on from 1.
  EXPECT_EQ(m.UnlockingIndex(), 1);
  EXPECT_EQ(m.SaveData().negCollectsUnlocked, std::vector<int>{0});
  EXPECT_EQ(m.SaveData().posCollectsUnlocked, std::vector<int>{0});
  EXPECT_EQ(m.SaveData().collectiblePairsDiscovered, std::vector<int>{0});
  ASSERT_TRUE(std::filesystem::exists(SavePath()));
  // The whole stored record is compared with the one in memory, so a field that is lost on the way
  // to the file shows up without being named here.
  EXPECT_EQ(StoredRecord(), nlohmann::json(m.SaveData()));
  EXPECT_EQ(StoredRecord().at("lastIdleClaim"), START);
}

TEST_F(SaveGameManagerFile, FullRecordSurvivesASecondLaunch) {
  catalogue->buyableItems = {Item("car"), Item("boat")};
  rules.finishTrackCount = 3;
  {
    SaveGameManager& m = Start();
    m.SetLevel(12);
    m.MoneyCollected(1500);
    // 1500 collected less 200 spent leaves the 1300 expected after the reload. The upgrades below
    // pass false and take nothing from it.
    m.DecreaseCash(200);
    m.OnGameRated();
    m.UnlockCollectibles();  // pair 1 on both sides, current collectibles 1
    // Unlocking negative 3 after pair 1 makes it the current negative only, so the two sides
    // differ (3 and 1) and a mix-up between them at load would be seen.
    m.UnlockNegativeCollectible(3);
    m.BuyUpgrade(UpgradeType::IDLE_EARNINGS, false);
    m.BuyUpgrade(UpgradeType::START_MONEY, false);
    m.OnTripToIslandStarted();
    // Reaching the island moves the win vehicle index from 0 to 1, which is within the three
    // finish tracks set above.
    m.OnReachedIsland();
    keys->Set(2);
    m.Inventory().AddItem(catalogue->buyableItems[1], 2);
    m.ChangeGender();
    m.SetSoundOn(false);
    m.SetHapticsOn(false);
    clock->Advance(std::chrono::hours(30));
    m.DailyGiftSuggested();
    ASSERT_TRUE(m.SaveAndSync());
  }
  // This is a copy, because NewRuntime below replaces the manager that owns the record.
  const SaveData100 saved = manager->SaveData();
  const auto savedOffset = saved.lastDailySuggested.utcOffset;

  NewRuntime();
  // The clock is moved before the second launch, yet the record must equal the saved one, so
  // loading may not stamp its times anew.
  clock->Set(At("2027-01-01T00:00:00.000+00:00"));
  SaveGameManager& loaded = Start();

  EXPECT_EQ(loaded.SaveData(), saved);
  EXPECT_EQ(loaded.SaveData().lastDailySuggested.utcOffset, savedOffset);
  EXPECT_EQ(loaded.CurrentLevel(), 12);
  EXPECT_EQ(loaded.Cash(), 1300);
  EXPECT_EQ(cash->Value(), 1300);
  EXPECT_EQ(negative->Value(), 3);
  EXPECT_EQ(positive->Value(), 1);
  EXPECT_EQ(loaded.ChestRoomKeys(), 2);
  ASSERT_NE(loaded.Inventory().TryGetItem("boat"), nullptr);
  EXPECT_EQ(loaded.Inventory().TryGetItem("boat")->Quantity(), 2);
  EXPECT_TRUE(loaded.IsFemale());
  EXPECT_EQ(loaded.WinVehicleIndex(), 1);
}

TEST_F(SaveGameManagerFile, AStoredRecordIsNotRewrittenAtStartUp) {
  WriteStoredRecord({{"level", 3}});
  const std::string before = FileText();

  EXPECT_EQ(Start().Level(), 3);
  // Only a first launch writes at start-up. Comparing the raw text also catches a rewrite that
  // keeps the values but changes the layout or adds fields.
  EXPECT_EQ(FileText(), before);
}

// An empty negative list is enough to reset the positive list too: {0, 2, 4} becomes {0}. The
// discovered pairs are left as they were.
TEST_F(SaveGameManagerFile, EmptyNegativeUnlockedListResetsBothUnlockedLists) {
  WriteStoredRecord({{"negCollectsUnlocked", nlohmann::json::array()},
                     {"posCollectsUnlocked", {0, 2, 4}},
                     {"collectiblePairsDiscovered", {0, 2, 4}}});
  SaveGameManager& m = Start();

  EXPECT_EQ(m.SaveData().negCollectsUnlocked, std::vector<int>{0});
  EXPECT_EQ(m.SaveData().posCollectsUnlocked, std::vector<int>{0});
  EXPECT_EQ(m.SaveData().collectiblePairsDiscovered, (std::vector<int>{0, 2, 4}));
}

TEST_F(SaveGameManagerFile, ApplicationPauseAndQuitWriteTheFile) {
  struct Case {
    const char* message;
    void (*send)(engine::Runtime&);
    bool writes;
  };
  const Case cases[] = {
      {"pause", [](engine::Runtime& r) { r.SendApplicationPause(true); }, true},
      {"resume", [](engine::Runtime& r) { r.SendApplicationPause(false); }, false},
      {"quit", [](engine::Runtime& r) { r.SendApplicationQuit(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    NewRuntime();
    // Without a file, Start writes a new record with cash 0. The resume case therefore has a
    // record to read, and the 77 from the pause case cannot be mistaken for its own.
    std::filesystem::remove(SavePath());
    Start().MoneyCollected(77);
    c.send(*runtime);
    // The comparison is itself compared with the expected outcome: after a resume the file still
    // holds 0, so both sides are false.
    EXPECT_EQ(StoredRecord().at("cash") == 77, c.writes);
  }
}

TEST_F(SaveGameManagerFile, LevelEndsWriteTheFile) {
  struct Case {
    const char* name;
    // Both level ends have the same signature, so one loop can call either through a member
    // pointer.
    void (SaveGameManager::*end)(LevelType);
  };
  const Case cases[] = {{"done", &SaveGameManager::OnLevelDone}, {"failed", &SaveGameManager::OnLevelFailed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRuntime();
    // Removes the 55 stored by the previous case, which would otherwise let a level end that saves
    // nothing pass.
    std::filesystem::remove(SavePath());
    SaveGameManager& m = Start();
    m.MoneyCollected(55);
    (m.*c.end)(LevelType::Normal);
    EXPECT_EQ(StoredRecord().at("cash"), 55);
  }
}

TEST_F(SaveGameManagerFile, AFailedWriteKeepsTheFileAndTheRecordAndReportsFailure) {
  SaveGameManager& m = Start();
  const std::string before = FileText();
  m.MoneyCollected(300);
  // A directory already has the temporary file's name, so opening it for writing fails before the
  // real save is touched.
  std::filesystem::create_directory(SavePath().string() + ".tmp");  // the write cannot create its temporary

  ExpectErrorLog("the game could not be saved (cannot write");
  EXPECT_FALSE(m.SaveAndSync());
  EXPECT_EQ(CountLog(engine::LogLevel::Error), 1);
  EXPECT_EQ(FileText(), before);
  EXPECT_EQ(m.Cash(), 300);

  // With the obstacle gone, the same record can be saved. The 300 was kept in memory through the
  // failure and needs no second collect.
  std::filesystem::remove(SavePath().string() + ".tmp");
  EXPECT_TRUE(m.SaveAndSync());
  EXPECT_EQ(StoredRecord().at("cash"), 300);
}

// An item with no catalogue entry is hidden from the inventory but stays in the record, so a save
// by a build that lacks it does not lose the player's item. The array comparison also fixes the
// order.
TEST_F(SaveGameManagerFile, ItemsTheCatalogueDoesNotKnowAreWrittenBack) {
  catalogue->buyableItems = {Item("car")};
  WriteStoredRecord({{"items", {{{"itemId", "car"}, {"quantity", 1}}, {{"itemId", "retired-hat"}, {"quantity", 2}}}}});
  SaveGameManager& m = Start();

  EXPECT_TRUE(m.Inventory().HasItem("car"));
  EXPECT_FALSE(m.Inventory().HasItem("retired-hat"));
  ASSERT_TRUE(m.SaveAndSync());
  EXPECT_EQ(StoredRecord().at("items"),
            (nlohmann::json{{{"itemId", "car"}, {"quantity", 1}}, {{"itemId", "retired-hat"}, {"quantity", 2}}}));
}

TEST_F(SaveGameManagerFile, OutOfRangeSavedIndexesAreBroughtIntoRangeAtLoad) {
  struct Case {
    const char* field;
    int saved;
    int loaded;
  };
  // Five pairs, three finish tracks.
  const Case cases[] = {
      {"winVehicleIndex", -1, 2}, {"winVehicleIndex", 7, 1}, {"character", -3, 0},  {"character", 2, 0},
      {"negCollectible", -2, 3},  {"posCollectible", 12, 2}, {"unlocking", -9, -1}, {"unlocking", 6, 1},
      {"unlocking", -1, -1},      {"unlocking", 4, 4},       {"level", -5, 1},      {"level", 0, 1},
  };
  rules.finishTrackCount = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << c.saved);
    NewRuntime();
    WriteStoredRecord({{c.field, c.saved}});
    // The record is turned into JSON so that each case can look up its field by name.
    const nlohmann::json loaded = Start().SaveData();
    EXPECT_EQ(loaded.at(c.field), c.loaded);
  }
}

TEST_F(SaveGameManagerFile, PublishedCollectiblesAreRepairedIndexes) {
  WriteStoredRecord({{"negCollectible", -1}, {"posCollectible", 99}});
  Start();
  // With five pairs, both -1 and 99 wrap to 4. The currencies must receive the repaired index, as
  // listeners would use it directly.
  EXPECT_EQ(negative->Value(), 4);
  EXPECT_EQ(positive->Value(), 4);
}

TEST_F(SaveGameManagerFile, WithoutCollectibleModelsPairOperationsDoNothing) {
  // Set before Start, so loading has to cope with no pairs as well: there is no range to wrap the
  // saved 3 into, and 0 is published.
  pairs = 0;
  WriteStoredRecord({{"negCollectible", 3}, {"unlocking", 2}});
  SaveGameManager& m = Start();
  EXPECT_EQ(negative->Value(), 0);

  m.UnlockCollectibles();
  m.UnlockNegativeCollectible(2);
  m.UnlockPositiveCollectible(-1);
  // -1 means that there is nothing left to unlock. The unlock calls above, one in the usual range
  // and one negative, must leave the lists at {0}.
  EXPECT_EQ(m.FindNextCollectibleToUnlock(), -1);
  EXPECT_EQ(m.SaveData().negCollectsUnlocked, std::vector<int>{0});
  EXPECT_EQ(m.SaveData().posCollectsUnlocked, std::vector<int>{0});
}

TEST_F(SaveGameManagerFile, ClearSaveAlsoResetsWhatTheSaveMirrors) {
  catalogue->buyableItems = {Item("car")};
  WriteStoredRecord({{"level", 9},
                     {"cash", 500},
                     {"chestRoomKeys", 2},
                     {"negCollectible", 3},
                     {"posCollectible", 2},
                     {"items", {{{"itemId", "car"}, {"quantity", 1}}, {{"itemId", "retired-hat"}, {"quantity", 1}}}}});
  SaveGameManager& m = Start();
  int keyNotices = 0;
  // Added after Start so that the notice for the loaded 2 keys is not counted. The change from 2
  // to 0 must give one notice.
  keys->AddListener(engine::Listener<int>([&keyNotices](int) { ++keyNotices; }));

  ASSERT_TRUE(m.ClearSave());
  EXPECT_EQ(m.CurrentLevel(), 1);
  EXPECT_EQ(cash->Value(), 0);
  EXPECT_EQ(keys->Value(), 0);
  EXPECT_EQ(keyNotices, 1);
  EXPECT_EQ(negative->Value(), 0);
  EXPECT_EQ(positive->Value(), 0);
  EXPECT_TRUE(m.Inventory().Slots().empty());

  ASSERT_TRUE(m.SaveAndSync());
  // Equality with a new record also shows that the unknown "retired-hat" is gone, although the
  // inventory never listed it.
  EXPECT_EQ(StoredRecord(), nlohmann::json(SaveData100::New(clock->Now())));
}

TEST_F(SaveGameManagerFile, ACorruptFileWithoutABackupIsSetAsideAndTheGameStartsFresh) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"torn write", R"({"SaveData100": {"level": 8)"},
      {"field of the wrong type", R"({"SaveData100": {"level": "eight"}})"},
      {"record that is not an object", R"({"SaveData100": null})"},
      {"unlock record of the wrong type", R"({"SaveData100": {"level": 8}, "MetaKit": {"unlocked": 3}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRuntimeOnAnEmptyFolder();
    std::ofstream(SavePath()) << c.text;
    ExpectErrorLog("starting with a new save");
    SaveGameManager& m = Start();

    EXPECT_EQ(CountLog(engine::LogLevel::Error), 1);
    EXPECT_EQ(m.Level(), 1);
    EXPECT_EQ(StoredRecord().at("level"), 1);
    // The damaged text must survive unchanged under the new name, since the fresh save takes over
    // the old one.
    EXPECT_EQ(engine::ReadWholeFile(SavePath().string() + ".corrupt-1"), c.text);
    // The error count covers the whole log, so each case has to begin with an empty one.
    test_support::ClearLog();
  }
}

// The fault this guards against: a record that parsed but held a field of the wrong type was read with
// defaults, and the next save copied it over the good backup; two launches later the progress was gone.
TEST_F(SaveGameManagerFile, AFileThatDoesNotReadCleanlyRestoresTheBackupAndTheProgressLasts) {
  for (const char* record : {R"({"level": "eight"})", "null", R"({"cash": [900]})", R"({"level": 8)"}) {
    SCOPED_TRACE(record);
    NewRuntimeOnAnEmptyFolder();
    {
      SaveGameManager& m = Start();
      m.SetLevel(7);
      m.MoneyCollected(900);
      ASSERT_TRUE(m.SaveAndSync());
      // Each save first keeps the previous file as the backup. After one save the backup would
      // still hold the first launch's level 1, so a second one is needed.
      ASSERT_TRUE(m.SaveAndSync());  // the backup now holds level 7 too
    }
    // The last record lacks its own closing brace. The brace added here closes the record and
    // leaves the document open, as a torn write would.
    std::ofstream(SavePath()) << R"({"SaveData100": )" << record << "}";

    ExpectErrorLog("restored the last good copy");
    // Only the first launch finds the damaged file and logs an error. The level goes 7, 8, 9 at
    // the three starts, and each finished level saves one more, so the file ends at 10 and the
    // backup one save behind at 9.
    for (int launch = 0; launch < 3; ++launch) {
      SCOPED_TRACE(launch);
      NewRuntime();
      SaveGameManager& m = Start();
      EXPECT_EQ(m.Level(), 7 + launch);
      EXPECT_EQ(m.Cash(), 900);
      m.OnLevelDone(LevelType::Normal);  // saves
    }
    EXPECT_EQ(CountLog(engine::LogLevel::Error), 1);
    EXPECT_EQ(nlohmann::json::parse(BackupText()).at("SaveData100").at("level"), 9);
    test_support::ClearLog();
  }
}

TEST_F(SaveGameManagerFile, MoneyAtAnEndOfTheRangeSaturatesInsteadOfWrapping) {
  struct Case {
    const char* name;
    // Kept as text so that literals too large for 64 bits reach the file as written. Loading must
    // clamp 1e308 to INT64_MAX and -1e308 to INT64_MIN.
    const char* stored;  // cash and networth
    void (*change)(SaveGameManager&);
    std::int64_t cash;
    std::int64_t networth;
  };
  const Case cases[] = {
      {"collect at the top", "1e308", [](SaveGameManager& m) { m.MoneyCollected(10); }, INT64_MAX, INT64_MAX},
      {"collect past the top", "9223372036854775800", [](SaveGameManager& m) { m.MoneyCollected(10); }, INT64_MAX,
       INT64_MAX},
      {"spend at the bottom", "-1e308", [](SaveGameManager& m) { m.DecreaseCash(10); }, INT64_MIN, INT64_MIN},
      {"buy at the bottom", "-1e308", [](SaveGameManager& m) { m.BuyUpgrade(UpgradeType::START_MONEY, true); }, 0,
       INT64_MIN},
  };
  // Gives the upgrade a price above zero, so that the purchase at the bottom really subtracts
  // something. Cash then ends at 0, while networth stays at INT64_MIN.
  rules.upgradeToPrice = engine::AnimationCurve({{0.0f, 50.0f}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRuntime();
    std::ofstream(SavePath()) << R"({"SaveData100": {"networth": )" << c.stored << R"(, "cash": )" << c.stored << "}}";
    SaveGameManager& m = Start();
    c.change(m);
    EXPECT_EQ(m.Cash(), c.cash);
    EXPECT_EQ(cash->Value(), c.cash);
    EXPECT_EQ(m.Networth(), c.networth);
  }
}

TEST_F(SaveGameManagerFile, ASaveOnAFullDiskOrInAReadOnlyFolderFailsWithOneErrorLineAndKeepsTheLastGoodFiles) {
  struct Case {
    const char* name;
    // Both faults share one signature. The full disk ignores the folder, as its limit applies to
    // writing and not to a place.
    std::function<std::string(const std::filesystem::path&, const test_support::ChildBody&)> fault;
    const char* reason;
  };
  const Case cases[] = {
      {"full disk", [](const auto&, const auto& body) { return test_support::WithFullDisk(256, body); },
       "File too large"},
      {"read-only folder",
       [](const auto& saveFolder, const auto& body) { return test_support::WithReadOnlyFolder(saveFolder, body); },
       "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRuntimeOnAnEmptyFolder();
    SaveGameManager& m = Start();
    m.MoneyCollected(300);
    ASSERT_TRUE(m.SaveAndSync());
    // The files are recorded with 300 saved. The 200 collected next exists only in memory, so a
    // failed save that changed either file would be noticed.
    const std::string file = FileText();
    const std::string backup = BackupText();
    m.MoneyCollected(200);

    // Twice, as the game saves again at the next pause: each failed save says so once and never
    // counts as done; the game carries on with its record in memory.
    const std::string report = c.fault(folder.Path(), [&]() -> std::string {
      // The body reports by returning a message, which is checked outside it; an empty string
      // means that all its checks held.
      test_support::ClearLog();
      for (int attempt = 0; attempt < 2; ++attempt) {
        ExpectErrorLog("the game could not be saved");
        if (m.SaveAndSync()) return "a failed save was reported as a success";
      }
      if (CountLog(engine::LogLevel::Error) != 2) return "not one error line per failed save";
      if (!test_support::LogContains(engine::LogLevel::Error, c.reason)) return "the error line does not say why";
      m.MoneyCollected(1);
      // 300 saved, 200 unsaved and the 1 just collected make 501.
      return m.Cash() == 501 ? "" : "the record in memory changed";
    });
    EXPECT_EQ(report, "");
    EXPECT_EQ(FileText(), file);
    EXPECT_EQ(BackupText(), backup);
    // A failed save must also clean up the temporary files of both the save and the backup.
    for (const char* temporary : {".tmp", ".bak.tmp"}) {
      EXPECT_FALSE(std::filesystem::exists(SavePath().string() + temporary)) << temporary;
    }

    // Once the disk has room again, the next save writes the progress.
    ASSERT_TRUE(m.SaveAndSync());
    // 500 and not 501: the coin collected inside the fault's body does not reach this manager.
    EXPECT_EQ(StoredRecord().at("cash"), 500);
  }
}

TEST_F(SaveGameManagerFile, ChangesThroughTheCashCurrencyAreCopiedIntoTheRecord) {
  SaveGameManager& m = Start();
  cash->SetAndInvoke(4321);
  EXPECT_EQ(m.Cash(), 4321);

  runtime->Destroy(m.Owner());
  // The count is read once a frame has run after Destroy. The currency outlives the manager, so a
  // listener left on it would call into an object that is gone.
  runtime->RunFrames(1);
  EXPECT_EQ(cash->ListenerCount(), 0u);
}

}  // namespace
