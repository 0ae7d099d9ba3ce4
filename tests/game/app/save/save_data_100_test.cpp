/*
 * Checks how the save record turns into JSON and back: the first-launch values, a lossless round
 * trip, and reading records with missing or unreadable fields. FromJson() takes a record of
 * defaults and replaces only the fields it can read, so the tests build their expected result by
 * changing a copy of those defaults.
 */
#include "game/app/save/save_data_100.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/game/app/save/save_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using save_test::At;

// Each field differs from what New() gives, so a field that is not written or not read falls back
// to its default and breaks the round-trip comparison. A new field needs a non-default value here
// too. The networth of 9,000,000,000 does not fit in 32 bits.
SaveData100 FullRecord() {
  SaveData100 r = SaveData100::New(At("2026-01-02T03:04:05.006+05:30"));
  r.level = 42;
  r.networth = 9'000'000'000;
  r.cash = -12;
  r.gameRated = true;
  r.negCollectsUnlocked = {0, 2};
  r.posCollectsUnlocked = {0, 3};
  r.collectiblePairsDiscovered = {0, 2, 3};
  r.negCollectible = 2;
  r.posCollectible = 3;
  r.unlocking = -1;
  r.idleEarnUpgrades = 4;
  r.startMoneyUpgrades = 5;
  r.lastDailySuggested = At("2025-12-31T23:59:59.000-08:00");
  r.tripsToIsland = 6;
  r.islandReachedFirstTime = true;
  r.chestRoomKeys = 3;
  r.items = {{"car", 1}, {"boat", 2}};
  r.character = 1;
  r.changedCharacter = true;
  r.soundOn = false;
  r.hapticsOn = false;
  r.winVehicleIndex = 2;
  return r;
}

TEST(SaveRecord, NewRecordHasTheFirstLaunchValues) {
  const engine::DateTime now = At("2026-03-14T10:00:00.000+02:00");
  const nlohmann::json json = SaveData100::New(now);
  // Pairs that start with a string make this a JSON object. The comparison is exact, so a field
  // added to or dropped from the record fails until this list follows.
  const nlohmann::json expected = {{"level", 1},
                                   {"networth", 0},
                                   {"cash", 0},
                                   {"gameRated", false},
                                   {"negCollectsUnlocked", {0}},
                                   {"posCollectsUnlocked", {0}},
                                   {"collectiblePairsDiscovered", {0}},
                                   {"negCollectible", 0},
                                   {"posCollectible", 0},
                                   {"unlocking", 1},
                                   {"idleEarnUpgrades", 0},
                                   {"startMoneyUpgrades", 0},
                                   {"lastIdleClaim", "2026-03-14T10:00:00.000+02:00"},
                                   {"tripsToIsland", 0},
                                   {"islandReachedFirstTime", false},
                                   {"chestRoomKeys", 0},
                                   {"items", nlohmann::json::array()},
                                   {"character", 0},
                                   {"changedCharacter", false},
                                   {"soundOn", true},
                                   {"hapticsOn", true},
                                   {"winVehicleIndex", 0},
                                   {"lastDailySuggested", "2026-03-14T10:00:00.000+02:00"}};
  EXPECT_EQ(json, expected);
}

TEST(SaveRecord, FullRecordRoundTripsThroughJsonKeepingOffsets) {
  const SaveData100 record = FullRecord();
  const nlohmann::json json = record;
  EXPECT_EQ(json.at("lastIdleClaim"), "2026-01-02T03:04:05.006+05:30");
  EXPECT_EQ(json.at("networth"), 9'000'000'000);

  // The defaults are dated 2000, so a time that was not read from the JSON would stand out.
  const SaveData100 read = SaveData100::FromJson(json, SaveData100::New(At("2000-01-01T00:00:00Z")));
  EXPECT_EQ(read, record);
  // The offset decides the local day: 23:59:59 at -08:00 on 31 December is 07:59:59 UTC on 1
  // January.
  EXPECT_EQ(read.lastDailySuggested.utcOffset, std::chrono::minutes(-8 * 60));
}

TEST(SaveRecord, MissingFieldsKeepTheDefaults) {
  const SaveData100 defaults = SaveData100::New(At("2026-03-14T10:00:00.000+02:00"));
  // The unknown field is ignored without disturbing the known one, so a record with extra fields
  // still loads.
  const SaveData100 read = SaveData100::FromJson({{"level", 7}, {"someFutureField", 1}}, defaults);
  SaveData100 expected = defaults;
  expected.level = 7;
  EXPECT_EQ(read, expected);
}

TEST(SaveRecord, UnreadableFieldsKeepTheDefaultsAndAreLogged) {
  struct Case {
    const char* field;
    nlohmann::json value;
  };
  // A list with one bad element is rejected whole: {1, "x"} yields the default {0}, not {1}.
  const Case cases[] = {{"level", "seven"},
                        {"negCollectsUnlocked", {1, "x"}},
                        {"lastIdleClaim", "yesterday"},
                        {"lastDailySuggested", 12},
                        {"items", {{{"itemId", 5}}}}};
  const SaveData100 defaults = SaveData100::New(At("2026-03-14T10:00:00.000+02:00"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    test_support::ExpectErrorLog(c.field);
    // The good cash value beside the bad field shows that one unreadable field does not cost the
    // rest of the record.
    const SaveData100 read = SaveData100::FromJson({{"cash", 5}, {c.field, c.value}}, defaults);
    EXPECT_EQ(read.cash, 5);
    SaveData100 expected = defaults;
    expected.cash = 5;
    EXPECT_EQ(read, expected);
  }
}

}  // namespace
