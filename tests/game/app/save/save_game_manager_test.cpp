// The saved game's life on disk: first launch, loading, writing, and the
// faults a stored file can carry.

#include "game/app/save/save_game_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/game/app/save/save_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using save_test::At;
using test_support::CountLog;
using test_support::ExpectErrorLog;

class SaveGameManagerFile : public save_test::SaveFixture {};

// No save call is made here, so the file can exist only because start-up itself wrote the new
// record.
TEST_F(SaveGameManagerFile, FirstLaunchStartsANewRecordAndWritesItAtOnce) {
  SaveGameManager& m = Start();

  EXPECT_EQ(m.Level(), 1);
  EXPECT_EQ(m.CurrentLevel(), 1);
  EXPECT_EQ(m.Cash(), 0);
  EXPECT_TRUE(m.SoundOn());
  EXPECT_TRUE(m.HapticsOn());
  EXPECT_EQ(m.UnlockingIndex(), 1);
  // Index 0 is unlocked on both sides from the start, which is why the next index to unlock is 1.
  EXPECT_EQ(m.SaveData().negCollectsUnlocked, std::vector<int>{0});
  EXPECT_EQ(m.SaveData().posCollectsUnlocked, std::vector<int>{0});
  EXPECT_EQ(m.SaveData().collectiblePairsDiscovered, std::vector<int>{0});
  ASSERT_TRUE(std::filesystem::exists(SavePath()));
  EXPECT_EQ(StoredRecord(), nlohmann::json(m.SaveData()));
  EXPECT_EQ(StoredRecord().at("lastIdleClaim"), START);
}

// Moves much of the record off its defaults before saving, so a value lost in writing or reading
// shows up as a difference after the second launch.
TEST_F(SaveGameManagerFile, FullRecordSurvivesASecondLaunch) {
  catalogue->buyableItems = {Item("car"), Item("boat")};
  rules.finishTrackCount = 3;
  {
    SaveGameManager& m = Start();
    m.SetLevel(12);
    m.MoneyCollected(1500);
    m.DecreaseCash(200);
    m.OnGameRated();
    m.UnlockCollectibles();  // pair 1 on both sides, current collectibles 1
    m.UnlockNegativeCollectible(3);
    // Bought with false as the second argument, neither upgrade costs cash: 1500 collected less
    // 200 spent is still 1300 when the record is loaded.
    m.BuyUpgrade(UpgradeType::IDLE_EARNINGS, false);
    m.BuyUpgrade(UpgradeType::START_MONEY, false);
    m.OnTripToIslandStarted();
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
  // Taken by value because it is compared after the runtime has been replaced and the manager
  // started again.
  const SaveData100 saved = manager->SaveData();
  // Kept apart so the offset has its own check, whatever the comparison of whole records looks at.
  const auto savedOffset = saved.lastDailySuggested.utcOffset;

  NewRuntime();
  // A date far from the saved one, so a time stamped from the clock during loading could not pass
  // for a stored one.
  clock->Set(At("2027-01-01T00:00:00.000+00:00"));
  SaveGameManager& loaded = Start();

  EXPECT_EQ(loaded.SaveData(), saved);
  EXPECT_EQ(loaded.SaveData().lastDailySuggested.utcOffset, savedOffset);
  EXPECT_EQ(loaded.CurrentLevel(), 12);
  EXPECT_EQ(loaded.Cash(), 1300);
  EXPECT_EQ(cash->Value(), 1300);
  // The sides differ on purpose: unlocking the pair set both to 1, then the negative unlock of 3
  // moved its own side alone.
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
  // Compares raw text, not parsed values. The stored record holds just a level, so a rewrite that
  // filled in the other fields would change the file.
  EXPECT_EQ(FileText(), before);
}

TEST_F(SaveGameManagerFile, EmptyNegativeUnlockedListResetsBothUnlockedLists) {
  // Only the negative list is empty. The positive list is valid and still goes back to {0}, while
  // the discovered pairs keep their three entries.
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
    // Whether the message must bring the collected cash to disk; resuming must not.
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
    // Without a file, Start writes a fresh record with no cash in it. A stored 77 can then come
    // only from the message sent afterwards, and for resume the file still reads as it did at
    // launch.
    std::filesystem::remove(SavePath());
    Start().MoneyCollected(77);
    c.send(*runtime);
    // Compares two booleans, so the resume case passes when the stored cash is not 77.
    EXPECT_EQ(StoredRecord().at("cash") == 77, c.writes);
  }
}

TEST_F(SaveGameManagerFile, LevelEndsWriteTheFile) {
  struct Case {
    const char* name;
    // A member pointer lets both level endings run through the same body.
    void (SaveGameManager::*end)(LevelType);
  };
  const Case cases[] = {{"done", &SaveGameManager::OnLevelDone}, {"failed", &SaveGameManager::OnLevelFailed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRuntime();
    // Start writes a new record with zero cash, so the 55 found later was written by the level end
    // alone.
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
  // A directory occupies the path of the temporary file, so the save fails before the real file is
  // touched.
  std::filesystem::create_directory(SavePath().string() + ".tmp");  // the write cannot create its temporary

  ExpectErrorLog("Cannot write");
  ExpectErrorLog("could not be saved");
  EXPECT_FALSE(m.SaveAndSync());
  // The old file is unchanged and the new cash stays in memory, so nothing is lost on either side
  // and a later save can still succeed.
  EXPECT_EQ(FileText(), before);
  EXPECT_EQ(m.Cash(), 300);

  // With the path free again, the same manager writes the 300 it kept, with no reload between.
  std::filesystem::remove(SavePath().string() + ".tmp");
  EXPECT_TRUE(m.SaveAndSync());
  EXPECT_EQ(StoredRecord().at("cash"), 300);
}

TEST_F(SaveGameManagerFile, ItemsTheCatalogueDoesNotKnowAreWrittenBack) {
  catalogue->buyableItems = {Item("car")};
  WriteStoredRecord({{"items", {{{"itemId", "car"}, {"quantity", 1}}, {{"itemId", "retired-hat"}, {"quantity", 2}}}}});
  SaveGameManager& m = Start();

  EXPECT_TRUE(m.Inventory().HasItem("car"));
  // The inventory does not offer the unknown item, yet the save must carry it, in its old place
  // and quantity, or a later catalogue that knows it again would find it gone.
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
      {"unlocking", -1, -1},      {"unlocking", 4, 4},
  };
  rules.finishTrackCount = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << c.saved);
    NewRuntime();
    // Stores a single field, so the other fields cannot cause or hide the repair.
    WriteStoredRecord({{c.field, c.saved}});
    // Converting the record to JSON lets the check look the field up by the name in the case.
    const nlohmann::json loaded = Start().SaveData();
    EXPECT_EQ(loaded.at(c.field), c.loaded);
  }
}

TEST_F(SaveGameManagerFile, PublishedCollectiblesAreRepairedIndexes) {
  WriteStoredRecord({{"negCollectible", -1}, {"posCollectible", 99}});
  Start();
  // Wrapped over five pairs, -1 and 99 both give 4. The shared values must get this repaired
  // index, never the stored one.
  EXPECT_EQ(negative->Value(), 4);
  EXPECT_EQ(positive->Value(), 4);
}

TEST_F(SaveGameManagerFile, WithoutCollectibleModelsPairOperationsDoNothing) {
  // With no pairs there is no range to wrap into, so the stored index 3 is published as 0 and the
  // search for a next unlock answers -1.
  pairs = 0;
  WriteStoredRecord({{"negCollectible", 3}, {"unlocking", 2}});
  SaveGameManager& m = Start();
  EXPECT_EQ(negative->Value(), 0);

  m.UnlockCollectibles();
  m.UnlockNegativeCollectible(2);
  m.UnlockPositiveCollectible(-1);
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
  // Added after Start, so the notice from loading the two keys is not counted and the single one
  // expected comes from the clear.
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
  // Comparing with a brand-new record also shows that the unknown item is gone: an ordinary save
  // writes it back, but a clear drops it. The clock has not moved, so the time stamps agree.
  EXPECT_EQ(StoredRecord(), nlohmann::json(SaveData100::New(clock->Now())));
}

TEST_F(SaveGameManagerFile, CorruptFileIsSetAsideAndTheGameStartsFresh) {
  const std::string corrupt = "{\"SaveData100\": {\"level\": 8";
  // The stream is a temporary, closed at the end of the statement, so the cut-off JSON is on disk
  // before Start reads it.
  std::ofstream(SavePath()) << corrupt;
  ExpectErrorLog("corrupt");
  SaveGameManager& m = Start();

  EXPECT_EQ(CountLog(engine::LogLevel::Error), 1);
  EXPECT_EQ(m.Level(), 1);
  // The usual path already holds the fresh record, while the unreadable text survives unchanged
  // under the name ending in .corrupt-1.
  EXPECT_EQ(StoredRecord().at("level"), 1);
  std::ifstream aside(SavePath().string() + ".corrupt-1");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), corrupt);
}

TEST_F(SaveGameManagerFile, ChangesThroughTheCashCurrencyAreCopiedIntoTheRecord) {
  SaveGameManager& m = Start();
  // The cash is changed behind the manager's back; its listener must copy the new amount into the
  // record.
  cash->SetAndInvoke(4321);
  EXPECT_EQ(m.Cash(), 4321);

  runtime->Destroy(m.Owner());
  runtime->RunFrames(1);
  // Once its owner is destroyed, the manager must no longer be registered on the currency, which
  // outlives it and would otherwise still notify it.
  EXPECT_EQ(cash->ListenerCount(), 0u);
}

}  // namespace
