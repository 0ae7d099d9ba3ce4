/*
 * Checks the game's table of remote keys against a second table written out by hand, which pairs
 * each key's name, type and default with a function that reads it. Remote values go in through the
 * runtime's remote configuration client and come back through DVR::Get, so the tests cover lookup,
 * defaults, ranges and the independence of the keys. DVR::Get is handed no runtime, so its answer
 * depends on the one that exists at the time. The fixture therefore makes a runtime and a client
 * for its tests, while the cases without a runtime or a client stay outside the fixture.
 */
#include "game/app/config/dvr.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <set>
#include <variant>

#include "engine/scene/runtime.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/config/account_settings.h"
#include "tests/game/app/config/accepted_value.h"
#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using remote_test::Value;

// Turns a read whose key is fixed at compile time into a plain function, so that accessors with
// different return types share one signature and fit in a KeyRow.
template <RemoteKeyName NAME>
Value Call() {
  // The alternative held follows the accessor's return type, so comparing the result with a row
  // checks the type as well as the value.
  return Value(DVR::Get<NAME>());
}

// One designed key. The name serves lookup at run time while read is bound to a key at compile
// time, and only the row ties the two together. EveryAccessorReadsItsOwnKey fails if they name
// different keys.
struct KeyRow {
  const char* name;
  RemoteKeyType type;
  // Must hold the alternative that belongs to the type, since variants are equal only when they
  // hold the same one: an int 40 would not match the 40.0 of a Float key.
  Value defaultValue;
  Value (*read)();
};

// Ad units have no default in the source: the account settings give it.
const Value AD_UNIT_ID = std::string();

// The game's remote keys as designed, with the accessor that reads each.
const KeyRow KEY_ROWS[] = {
    {"S_LEVELS_LIST", RemoteKeyType::String, std::string("default"), Call<"S_LEVELS_LIST">},
    {"S_WORLDS_LIST", RemoteKeyType::String, std::string("default"), Call<"S_WORLDS_LIST">},
    {"B_USE_LEVELS_VARIANTS", RemoteKeyType::Bool, true, Call<"B_USE_LEVELS_VARIANTS">},
    {"S_LEVELS_VARIANTS", RemoteKeyType::String,
     std::string("6,7,9,10,12,13,16,17,18,20,21,23,29,33,35,36,38,42,44,46,49,50,61,63,65,67,68,69,70,73"),
     Call<"S_LEVELS_VARIANTS">},
    {"B_USE_SHORTER_LEVELS", RemoteKeyType::Bool, false, Call<"B_USE_SHORTER_LEVELS">},
    {"B_USE_JUMP_SEGMENTS", RemoteKeyType::Bool, false, Call<"B_USE_JUMP_SEGMENTS">},
    {"B_USE_DOORS", RemoteKeyType::Bool, true, Call<"B_USE_DOORS">},
    {"B_COLORED_DOORS", RemoteKeyType::Bool, false, Call<"B_COLORED_DOORS">},
    {"B_MORE_STOCKS", RemoteKeyType::Bool, true, Call<"B_MORE_STOCKS">},
    {"B_USE_UPDATE_THREE_STOCKS", RemoteKeyType::Bool, false, Call<"B_USE_UPDATE_THREE_STOCKS">},
    {"I_CHOICE_SETTING", RemoteKeyType::Int, 0, Call<"I_CHOICE_SETTING">},
    {"B_USE_FOG", RemoteKeyType::Bool, false, Call<"B_USE_FOG">},
    {"B_CLOSE_CAM", RemoteKeyType::Bool, false, Call<"B_CLOSE_CAM">},
    {"F_BASE_SPEED_MULTIPLIER", RemoteKeyType::Float, 0.95, Call<"F_BASE_SPEED_MULTIPLIER">},
    {"F_CONTROLS_SENSITIVITY_MULTIPLIER", RemoteKeyType::Float, 1.0, Call<"F_CONTROLS_SENSITIVITY_MULTIPLIER">},
    {"B_HOLD_TO_RUN", RemoteKeyType::Bool, false, Call<"B_HOLD_TO_RUN">},
    {"B_LOSE_IF_BANKRUPT", RemoteKeyType::Bool, true, Call<"B_LOSE_IF_BANKRUPT">},
    {"F_MONEY_PILE_MULTIPLIER", RemoteKeyType::Float, 1.0, Call<"F_MONEY_PILE_MULTIPLIER">},
    {"B_USE_FOUR_EOL_STAIRS", RemoteKeyType::Bool, false, Call<"B_USE_FOUR_EOL_STAIRS">},
    {"F_BROKE_TO_RICH_MULTIPLIER", RemoteKeyType::Float, 1.0, Call<"F_BROKE_TO_RICH_MULTIPLIER">},
    {"I_RV_PILE_FIRST_LEVEL", RemoteKeyType::Int, 4, Call<"I_RV_PILE_FIRST_LEVEL">},
    {"B_RV_PILE_SIGN_TEXT", RemoteKeyType::Bool, false, Call<"B_RV_PILE_SIGN_TEXT">},
    {"B_START_WITH_FEMALE", RemoteKeyType::Bool, false, Call<"B_START_WITH_FEMALE">},
    {"B_FLUFFY_MONEY", RemoteKeyType::Bool, false, Call<"B_FLUFFY_MONEY">},
    {"B_BRIGHT_BOARD", RemoteKeyType::Bool, false, Call<"B_BRIGHT_BOARD">},
    {"F_IS_INTERVAL", RemoteKeyType::Float, 40.0, Call<"F_IS_INTERVAL">},
    {"B_FIRST_LEVELS_SPECIFIC_IS_INTERVAL", RemoteKeyType::Bool, false, Call<"B_FIRST_LEVELS_SPECIFIC_IS_INTERVAL">},
    {"F_FIRST_LEVELS_IS_INTERVAL", RemoteKeyType::Float, 40.0, Call<"F_FIRST_LEVELS_IS_INTERVAL">},
    {"I_IS_MIN_LEVEL", RemoteKeyType::Int, 2, Call<"I_IS_MIN_LEVEL">},
    {"B_IS_INGAME", RemoteKeyType::Bool, false, Call<"B_IS_INGAME">},
    {"B_INTERSTITIAL_AFTER_GATE", RemoteKeyType::Bool, false, Call<"B_INTERSTITIAL_AFTER_GATE">},
    {"I_INTERSTITIAL_AFTER_GATE_NUMBER", RemoteKeyType::Int, 2, Call<"I_INTERSTITIAL_AFTER_GATE_NUMBER">},
    {"B_INTERSTITIAL_ON_FINISH_LINE", RemoteKeyType::Bool, false, Call<"B_INTERSTITIAL_ON_FINISH_LINE">},
    {"B_IS_ENDLEVEL", RemoteKeyType::Bool, true, Call<"B_IS_ENDLEVEL">},
    {"B_IS_GAMEOVER", RemoteKeyType::Bool, false, Call<"B_IS_GAMEOVER">},
    {"B_INTERSTITIAL_BEFORE_MAIN_MENU", RemoteKeyType::Bool, true, Call<"B_INTERSTITIAL_BEFORE_MAIN_MENU">},
    {"B_BANNER_SCREEN_TOP", RemoteKeyType::Bool, false, Call<"B_BANNER_SCREEN_TOP">},
    {"B_INGAME_ADS", RemoteKeyType::Bool, false, Call<"B_INGAME_ADS">},
    {"B_SHOW_LEADERBOARD", RemoteKeyType::Bool, true, Call<"B_SHOW_LEADERBOARD">},
    {"I_FIRST_BONUS_LEVEL", RemoteKeyType::Int, 5, Call<"I_FIRST_BONUS_LEVEL">},
    {"I_BONUS_LEVEL_FREQUENCY", RemoteKeyType::Int, 5, Call<"I_BONUS_LEVEL_FREQUENCY">},
    {"I_DAILY_BONUS", RemoteKeyType::Int, 0, Call<"I_DAILY_BONUS">},
    {"I_GIFT_SETTING", RemoteKeyType::Int, 0, Call<"I_GIFT_SETTING">},
    {"F_ITEM_PRICE_MULTIPLIER", RemoteKeyType::Float, 1.0, Call<"F_ITEM_PRICE_MULTIPLIER">},
    {"B_EXPENSIVE_ITEMS_FOR_RVS", RemoteKeyType::Bool, true, Call<"B_EXPENSIVE_ITEMS_FOR_RVS">},
    {"B_ITEM_RV_ON_METASCREEN", RemoteKeyType::Bool, true, Call<"B_ITEM_RV_ON_METASCREEN">},
    {"B_ISLAND_UNLOCK_RV", RemoteKeyType::Bool, false, Call<"B_ISLAND_UNLOCK_RV">},
    {"B_SKIN_SHOP_RV", RemoteKeyType::Bool, false, Call<"B_SKIN_SHOP_RV">},
    {"B_USE_CITY_BUILDER", RemoteKeyType::Bool, false, Call<"B_USE_CITY_BUILDER">},
    {"I_CITY_BUILDER_MIN_LEVEL", RemoteKeyType::Int, 6, Call<"I_CITY_BUILDER_MIN_LEVEL">},
    {"I_CITY_BUILDER_ECONOMY", RemoteKeyType::Int, 2, Call<"I_CITY_BUILDER_ECONOMY">},
    {"B_USE_UI_VARIANT", RemoteKeyType::Bool, false, Call<"B_USE_UI_VARIANT">},
    {"I_SFX_VARIANT", RemoteKeyType::Int, 1, Call<"I_SFX_VARIANT">},
    {"B_SFX", RemoteKeyType::Bool, true, Call<"B_SFX">},
    {"B_MUSIC", RemoteKeyType::Bool, false, Call<"B_MUSIC">},
    {"I_ADAPTIVE_MIN_FPS", RemoteKeyType::Int, 28, Call<"I_ADAPTIVE_MIN_FPS">},
    {"B_AI_BACKGROUND_MUSIC", RemoteKeyType::Bool, true, Call<"B_AI_BACKGROUND_MUSIC">},
    {"S_AI_BACKGROUND_MUSIC_IDLE", RemoteKeyType::String, std::string("none"), Call<"S_AI_BACKGROUND_MUSIC_IDLE">},
    {"S_AI_BACKGROUND_MUSIC_GAMEPLAY", RemoteKeyType::String, std::string("none"),
     Call<"S_AI_BACKGROUND_MUSIC_GAMEPLAY">},
    {"S_AI_BACKGROUND_MUSIC_WIN_EOL", RemoteKeyType::String, std::string("none"),
     Call<"S_AI_BACKGROUND_MUSIC_WIN_EOL">},
    {"S_AI_BACKGROUND_MUSIC_LOSE_EOL", RemoteKeyType::String, std::string("none"),
     Call<"S_AI_BACKGROUND_MUSIC_LOSE_EOL">},
    {"B_APP_OPEN_ADS_ENABLED", RemoteKeyType::Bool, false, Call<"B_APP_OPEN_ADS_ENABLED">},
    {"B_APP_OPEN_ADS_EVERYTIME_ENABLED", RemoteKeyType::Bool, false, Call<"B_APP_OPEN_ADS_EVERYTIME_ENABLED">},
    {"I_APP_OPEN_ADS_LOAD_TIMEOUT", RemoteKeyType::Int, 6, Call<"I_APP_OPEN_ADS_LOAD_TIMEOUT">},
    {"I_APP_OPEN_ADS_COOLDOWN", RemoteKeyType::Int, 0, Call<"I_APP_OPEN_ADS_COOLDOWN">},
    {"S_APP_OPEN_AD_ID_ANDROID", RemoteKeyType::String, AD_UNIT_ID, Call<"S_APP_OPEN_AD_ID_ANDROID">},
    {"S_APP_OPEN_AD_ID_IOS", RemoteKeyType::String, AD_UNIT_ID, Call<"S_APP_OPEN_AD_ID_IOS">},
    {"B_ENABLE_GDPR", RemoteKeyType::Bool, false, Call<"B_ENABLE_GDPR">},
    {"B_ENABLE_IDFA", RemoteKeyType::Bool, true, Call<"B_ENABLE_IDFA">},
    {"I_AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_CADENCE", RemoteKeyType::Int, 10,
     Call<"I_AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_CADENCE">},
    {"B_AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_ENABLED", RemoteKeyType::Bool, true,
     Call<"B_AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_ENABLED">},
    {"F_AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_VALUE_THRESHOLD", RemoteKeyType::Float, 0.0,
     Call<"F_AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_VALUE_THRESHOLD">},
    {"I_AF_AD_VIEW_INTERSTITIAL_TRIGGER_CADENCE", RemoteKeyType::Int, 1,
     Call<"I_AF_AD_VIEW_INTERSTITIAL_TRIGGER_CADENCE">},
    {"B_AF_AD_VIEW_INTERSTITIAL_TRIGGER_ENABLED", RemoteKeyType::Bool, false,
     Call<"B_AF_AD_VIEW_INTERSTITIAL_TRIGGER_ENABLED">},
    {"F_AF_AD_VIEW_INTERSTITIAL_TRIGGER_VALUE_THRESHOLD", RemoteKeyType::Float, 0.0,
     Call<"F_AF_AD_VIEW_INTERSTITIAL_TRIGGER_VALUE_THRESHOLD">},
    {"I_AF_AD_VIEW_BANNER_TRIGGER_CADENCE", RemoteKeyType::Int, 1, Call<"I_AF_AD_VIEW_BANNER_TRIGGER_CADENCE">},
    {"B_AF_AD_VIEW_BANNER_TRIGGER_ENABLED", RemoteKeyType::Bool, false, Call<"B_AF_AD_VIEW_BANNER_TRIGGER_ENABLED">},
    {"F_AF_AD_VIEW_BANNER_TRIGGER_VALUE_THRESHOLD", RemoteKeyType::Float, 0.0,
     Call<"F_AF_AD_VIEW_BANNER_TRIGGER_VALUE_THRESHOLD">},
};

// Brings a key's stored default into the tests' Value, so that it can be compared with a row or
// with a read. Text is copied from its view into a std::string; the other types pass through with
// their alternative unchanged.
Value TableDefault(const RemoteKey& key) {
  return std::visit(
      [](auto v) -> Value {
        // The visitor takes v by value, so decltype(v) is the bare type. With a const reference
        // this comparison would never hold and text would take the other branch.
        if constexpr (std::is_same_v<decltype(v), std::string_view>) {
          return std::string(v);
        } else {
          return v;
        }
      },
      key.defaultValue);
}

// The JSON value takes its kind from the alternative held: true becomes a boolean, 5 an integer
// and 40.0 a floating-point number, so the client is given the type the key expects.
nlohmann::json ToJson(const Value& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

// The runtime is declared first because the initialiser of client uses it. Asking for the client
// here also creates it, which a read alone does not do, as DvrWithoutClient shows.
struct DvrTest : testing::Test {
  engine::Runtime runtime;
  engine::RemoteConfigClient& client = engine::RemoteConfigClient::Of(runtime);
};

// Compares in both directions: each row must be found in the table, and each key of the table must
// have a row. Adding, removing or changing a key therefore needs the same change in KEY_ROWS.
TEST_F(DvrTest, TheTableHoldsEveryDesignedKeyWithItsTypeAndDefault) {
  std::set<std::string_view> designed;
  for (const KeyRow& row : KEY_ROWS) {
    SCOPED_TRACE(row.name);
    designed.insert(row.name);
    const RemoteKey* key = DVR::Find(row.name);
    // Stops the test at a missing key, because the next checks dereference the pointer.
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->Type(), row.type);
    EXPECT_EQ(TableDefault(*key), row.defaultValue);
  }
  for (const RemoteKey& key : DVR::KEYS) EXPECT_TRUE(designed.contains(key.name)) << "undesigned key " << key.name;
  // The set holds each name once, and by now the names on both sides are the same. A larger KEYS
  // can then only mean that a name is repeated in it.
  EXPECT_EQ(designed.size(), DVR::KEYS.size()) << "a key is listed twice";
  EXPECT_EQ(DVR::Find("F_NO_SUCH_KEY"), nullptr);
}

// Here the client exists but has been given no values, which is a separate case from having no
// client or no runtime. The expected defaults come from the key table, which the test above ties
// to the design.
TEST_F(DvrTest, WithNothingRemoteEveryAccessorGivesItsDefault) {
  for (const KeyRow& row : KEY_ROWS) {
    EXPECT_EQ(row.read(), TableDefault(*DVR::Find(row.name))) << row.name;
  }
}

// Makes one key remote at a time and reads them all. An accessor bound to the wrong key fails in
// two rounds: in its own, where it misses the remote value, and in the other key's, where it picks
// up a value not meant for it.
TEST_F(DvrTest, EveryAccessorReadsItsOwnKey) {
  for (const KeyRow& changed : KEY_ROWS) {
    SCOPED_TRACE(changed.name);
    // The value has to lie in the key's range, or the read would not return it, and has to differ
    // from the default, or the round would prove nothing.
    const Value remote = remote_test::AcceptedValueUnlikeDefault(*DVR::Find(changed.name));
    nlohmann::json values = nlohmann::json::object();
    values[changed.name] = ToJson(remote);
    // The new object must replace the values of the round before, since the key changed there is
    // expected to read its default again.
    ASSERT_TRUE(client.SetSourceValues(values));
    for (const KeyRow& row : KEY_ROWS) {
      // Rows are told apart by address. In the round for B_SFX, whose default is true, that row
      // must read false and the others their defaults.
      const Value expected = &row == &changed ? remote : TableDefault(*DVR::Find(row.name));
      EXPECT_EQ(row.read(), expected) << row.name;
    }
  }
}

// Goes through the sources of an ad unit in rising priority: the account settings, then a remote
// value over them. The number 7 is not text, so that entry is logged and reads as empty, yet the
// load succeeds and keeps the valid entry.
TEST_F(DvrTest, AdUnitsDefaultToTheAccountSettingsAndRemoteValuesWin) {
  test_support::TempDir dir;
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load reads it.
  std::ofstream(dir / "account.json")
      << R"({"S_APP_OPEN_AD_ID_ANDROID": "0123456789abcdef", "S_APP_OPEN_AD_ID_IOS": 7})";
  test_support::ExpectErrorLog("account setting \"S_APP_OPEN_AD_ID_IOS\" must be a string");
  ASSERT_TRUE(AccountSettings::Of(runtime).Load(dir / "account.json"));
  EXPECT_EQ(DVR::Get<"S_APP_OPEN_AD_ID_ANDROID">(), "0123456789abcdef");
  EXPECT_EQ(DVR::Get<"S_APP_OPEN_AD_ID_IOS">(), "");
  ASSERT_TRUE(client.SetSourceValues({{"S_APP_OPEN_AD_ID_ANDROID", "fedcba9876543210"}}));
  EXPECT_EQ(DVR::Get<"S_APP_OPEN_AD_ID_ANDROID">(), "fedcba9876543210");
}

TEST_F(DvrTest, AMissingOrMalformedAccountFileIsAnError) {
  test_support::TempDir dir;
  // This is well-formed JSON but an array, so it fails the check for an object and not the reading
  // of the file. The file none.json is never written and covers the other error.
  std::ofstream(dir / "bad.json") << "[1, 2]";
  test_support::ExpectErrorLog("cannot be read");
  EXPECT_FALSE(AccountSettings::Of(runtime).Load(dir / "none.json"));
  test_support::ExpectErrorLog("must be a JSON object");
  EXPECT_FALSE(AccountSettings::Of(runtime).Load(dir / "bad.json"));
  EXPECT_EQ(DVR::Get<"S_APP_OPEN_AD_ID_ANDROID">(), "");
}

// Both reads happen in one runtime, so a value remembered at the first read would still give 1 at
// the second.
TEST_F(DvrTest, ValuesArriveWithoutCaching) {
  EXPECT_EQ(DVR::Get<"I_SFX_VARIANT">(), 1);
  ASSERT_TRUE(client.SetSourceValues({{"I_SFX_VARIANT", 2}}));
  EXPECT_EQ(DVR::Get<"I_SFX_VARIANT">(), 2);
}

TEST(DvrWithoutRuntime, AnswersWithDefaults) {
  // Guards the premise of the test: with a runtime still alive, the reads below would not show the
  // case without one.
  ASSERT_EQ(engine::Runtime::Current(), nullptr);
  EXPECT_EQ(DVR::Get<"F_IS_INTERVAL">(), 40.0);
  EXPECT_EQ(DVR::Get<"S_LEVELS_LIST">(), "default");
}

// The read must look for a client without creating it. That is why the service is looked up after
// the read: a client started by the read would be found there.
TEST(DvrWithoutClient, AnswersWithDefaultsAndDoesNotStartOne) {
  engine::Runtime runtime;
  EXPECT_TRUE(DVR::Get<"B_SFX">());
  EXPECT_EQ(runtime.FindService<engine::RemoteConfigClient>(), nullptr);
}

// A remote value and the value that the read must give for it.
struct TimeoutCase {
  int remote;
  int seconds;
};

// GoogleTest finds this overload through the type of its argument, so it has to stay in the same
// namespace as the struct.
void PrintTo(const TimeoutCase& c, std::ostream* os) { *os << c.remote; }

// Adds only the parameter interface, because DvrTest already derives from testing::Test and
// TestWithParam would bring in that base a second time.
class DvrAppOpenAdsLoadTimeout : public DvrTest, public testing::WithParamInterface<TimeoutCase> {};

// This int key is clamped to the nearer end of its range and does not fall back to its default of
// 6: 16 reads as 15 and -3 as 0.
TEST_P(DvrAppOpenAdsLoadTimeout, IsClampedToFifteenSeconds) {
  ASSERT_TRUE(client.SetSourceValues({{"I_APP_OPEN_ADS_LOAD_TIMEOUT", GetParam().remote}}));
  EXPECT_EQ(DVR::Get<"I_APP_OPEN_ADS_LOAD_TIMEOUT">(), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Dvr, DvrAppOpenAdsLoadTimeout,
                         testing::Values(TimeoutCase{0, 0}, TimeoutCase{6, 6}, TimeoutCase{15, 15}, TimeoutCase{16, 15},
                                         TimeoutCase{86400, 15}, TimeoutCase{-3, 0},
                                         TimeoutCase{std::numeric_limits<int>::max(), 15}),
                         test_support::PrintedName());

struct FloatCase {
  double remote;
  double read;
};

void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.remote; }

class DvrFloatKeys : public DvrTest, public testing::WithParamInterface<FloatCase> {};

// Unlike the clamped int above, a float outside its range reads as the default: 3600.5 gives 40.0,
// not 3600.0. The repeated read shows that the warning comes once per value and not once per read.
TEST_P(DvrFloatKeys, ReadTheDefaultOutsideTheirRangeWithOneWarning) {
  ASSERT_TRUE(client.SetSourceValues({{"F_IS_INTERVAL", GetParam().remote}}));
  for (int read = 0; read < 3; ++read) EXPECT_EQ(DVR::Get<"F_IS_INTERVAL">(), GetParam().read);
  // A changed value marks a rejected one: -7.0 reads as 40.0 and expects one warning, while 3600.0
  // reads as itself and expects none. A remote value of 40.0 could not be judged this way, and the
  // cases leave it out.
  const bool outside = GetParam().read != GetParam().remote;
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "\"F_IS_INTERVAL\" holds"), outside ? 1 : 0);
}

// F_IS_INTERVAL takes 0 to 3600 seconds.
INSTANTIATE_TEST_SUITE_P(Dvr, DvrFloatKeys,
                         testing::Values(FloatCase{25.5, 25.5}, FloatCase{0.0, 0.0}, FloatCase{3600.0, 3600.0},
                                         FloatCase{-7.0, 40.0}, FloatCase{3600.5, 40.0},
                                         FloatCase{std::numeric_limits<float>::max(), 40.0}, FloatCase{1e39, 40.0},
                                         FloatCase{1e300, 40.0}, FloatCase{-1e300, 40.0}),
                         test_support::PrintedName());

}  // namespace
