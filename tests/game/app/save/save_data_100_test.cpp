/*
 * Checks how a SaveData100 turns into JSON and back, entirely in memory. FromJson starts from a
 * defaults record given by the caller and lays the stored fields over it. A missing field keeps
 * its default, a number out of range is moved to a valid one with a warning, and a value of the
 * wrong type rejects the whole record. On rejection the result is empty and the reason is left in
 * the string passed as the last argument.
 */
#include "game/app/save/save_data_100.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "tests/game/app/save/save_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using save_test::At;

// Each field differs from what New gives, so one that is dropped in either direction makes the
// round trip fail. The networth of 9,000,000,000 does not fit in 32 bits, and the two dates carry
// different offsets. A new field needs a non-default value here too.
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

// The whole object is compared, so an added, missing or renamed field fails as well as a wrong
// value. Pair 0 is unlocked from the start and pair 1 is the next to unlock. Both timestamps are
// the creation time, so a new record begins with no waiting time behind it.
TEST(SaveRecord, NewRecordHasTheFirstLaunchValues) {
  const engine::DateTime now = At("2026-03-14T10:00:00.000+02:00");
  const nlohmann::json json = SaveData100::New(now);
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

  std::string why;
  // The defaults are dated 2000, unlike the record, so a date that FromJson failed to read cannot
  // match by chance.
  const auto read = SaveData100::FromJson(json, SaveData100::New(At("2000-01-01T00:00:00Z")), why);
  ASSERT_TRUE(read) << why;
  EXPECT_EQ(*read, record);
  // The offset is checked by itself because two times can name the same instant with different
  // offsets. Here -08:00 is -480 minutes, and the local calendar day depends on it.
  EXPECT_EQ(read->lastDailySuggested.utcOffset, std::chrono::minutes(-8 * 60));
}

TEST(SaveRecord, MissingFieldsKeepTheDefaults) {
  const SaveData100 defaults = SaveData100::New(At("2026-03-14T10:00:00.000+02:00"));
  std::string why;
  // The unknown field is ignored without failing the read, so a record with extra fields still
  // loads.
  const auto read = SaveData100::FromJson({{"level", 7}, {"someFutureField", 1}}, defaults, why);
  SaveData100 expected = defaults;
  expected.level = 7;
  EXPECT_EQ(read, expected);
}

// A field of the wrong type does not fall back to its default: the record does not read cleanly,
// and the game treats the file as corrupt instead of saving the defaults over the progress.
TEST(SaveRecord, ARecordWithAFieldOfTheWrongTypeDoesNotRead) {
  struct Case {
    const char* field;
    nlohmann::json value;
  };
  // Nothing is converted between types: true is not 1, 1 is not true, and null is not the same as
  // a missing field. One bad element in a list, or one bad member of an item, is enough to reject
  // the record.
  const Case cases[] = {{"level", "eight"},
                        {"level", true},
                        {"cash", nullptr},
                        {"gameRated", 1},
                        {"negCollectsUnlocked", {1, "x"}},
                        {"posCollectsUnlocked", 3},
                        {"lastIdleClaim", "yesterday"},
                        {"lastDailySuggested", 12},
                        {"items", {{{"itemId", 5}}}},
                        {"items", {{{"itemId", "car"}, {"quantity", "two"}}}}};
  const SaveData100 defaults = SaveData100::New(At("2026-03-14T10:00:00.000+02:00"));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << c.value.dump());
    std::string why;
    // The valid hapticsOn beside the bad field shows that readable fields do not rescue the
    // record.
    EXPECT_FALSE(SaveData100::FromJson({{"hapticsOn", false}, {c.field, c.value}}, defaults, why));
    // The reason must name the field in quotes, so that the log tells which one stopped the load.
    EXPECT_NE(why.find(std::string("\"") + c.field + "\""), std::string::npos) << why;
  }
}

TEST(SaveRecord, ARecordThatIsNotAnObjectDoesNotRead) {
  const SaveData100 defaults = SaveData100::New(At("2026-03-14T10:00:00.000+02:00"));
  // An empty array is refused as well; only an object can stand for a record, even one with no
  // fields.
  for (const nlohmann::json& stored : {nlohmann::json(nullptr), nlohmann::json::array(), nlohmann::json("x")}) {
    SCOPED_TRACE(stored.dump());
    std::string why;
    EXPECT_FALSE(SaveData100::FromJson(stored, defaults, why));
    EXPECT_NE(why.find("not an object"), std::string::npos) << why;
  }
}

TEST(SaveRecord, NumbersOutOfTheirFieldsRangeReadAsTheNearestValidValue) {
  struct Case {
    const char* field;
    const char* stored;
    nlohmann::json read;
  };
  // The numbers are kept as text so that the parser picks their type as it would for a file: 1e308
  // becomes a double and 18446744073709551615 an unsigned 64-bit integer. Level has a minimum of
  // 1, the counters a minimum of 0. 4294967296 is 2 to the 32nd and would wrap to 0 if simply
  // narrowed; it has to read as INT_MAX.
  const Case cases[] = {
      {"level", "-5", 1},
      {"level", "0", 1},
      {"level", "2.5", 2},
      {"cash", "1e308", INT64_MAX},
      {"cash", "-1e308", INT64_MIN},
      {"cash", "18446744073709551615", INT64_MAX},
      {"networth", "1e19", INT64_MAX},
      {"idleEarnUpgrades", "-3", 0},
      {"startMoneyUpgrades", "4294967296", INT_MAX},
      {"tripsToIsland", "-1", 0},
      {"chestRoomKeys", "-2", 0},
      {"winVehicleIndex", "3000000000", INT_MAX},
      {"negCollectsUnlocked", "[0, 1e10, -1e10]", {0, INT_MAX, INT_MIN}},
      {"items", R"([{"itemId": "car", "quantity": 1e12}])", {{{"itemId", "car"}, {"quantity", INT_MAX}}}},
  };
  const SaveData100 defaults = SaveData100::New(At("2026-03-14T10:00:00.000+02:00"));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << c.stored);
    // Cleared for each case, so the warning counted below belongs to this value and not to an
    // earlier one.
    test_support::ClearLog();
    std::string why;
    const auto read = SaveData100::FromJson({{c.field, nlohmann::json::parse(c.stored)}}, defaults, why);
    ASSERT_TRUE(read) << why;
    // Converting the record back to JSON lets the table name any field without code for each.
    EXPECT_EQ(nlohmann::json(*read).at(c.field), c.read);
    // At least one, not exactly one, because a case can hold several bad numbers, as the list with
    // 1e10 and -1e10 does.
    EXPECT_GE(test_support::CountLog(engine::LogLevel::Warning, "is not an integer from"), 1);
  }
}

}  // namespace
