/*
 * Tests the RemoteConfig asset, whose properties read remote keys unless a development run
 * overrides them with the asset's own fields. A table holds one row of type-erased functions for
 * each property, and the first group of tests runs over that table to check keys, overrides,
 * starting values and serialized names. The later tests cover derived switches, text
 * normalisation, and how the current asset is found and loaded. Expectations that depend on the
 * build use DEVELOPMENT_BUILD, so the same tests hold in builds with and without overrides.
 */
#include "game/app/config/remote_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <memory>
#include <variant>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/config/config_types.h"
#include "tests/game/app/config/accepted_value.h"
#include "tests/support/case_names.h"
#include "tests/support/temp_dir.h"

namespace {

using remote_test::Value;

// These overloads bring each property type to its alternative in Value. A float is widened to
// double exactly, but the float nearest to 0.95 does not become the double 0.95, so a default read
// through a property can differ from the one in the key table.
Value ToValue(float v) { return static_cast<double>(v); }
Value ToValue(bool v) { return v; }
Value ToValue(int v) { return v; }
Value ToValue(std::string v) { return v; }

// The reverse of ToValue, used to write a field from a Value. The value must hold the alternative
// that belongs to T, with double standing for float; otherwise std::get throws
// std::bad_variant_access.
template <class T>
T FromValue(const Value& value) {
  if constexpr (std::is_same_v<T, float>) {
    return static_cast<float>(std::get<double>(value));
  } else {
    return std::get<T>(value);
  }
}

// One property of the asset: the key it reads, its serialized pair and the value a new asset holds.
struct PropertyRow {
  // Finds the key in the table and names it in the JSON sent to the client. It comes from the same
  // template argument as the functions below, so they cannot refer to different keys.
  const char* key;
  // The override flag's name as content files spell it. ContentNamesEverySerializedField checks it
  // against the type's field data.
  const char* flagName;
  const char* fieldName;
  // The starting value of the asset's own field, which may differ from the key's default:
  // interstitialInterval starts at 20.0, while F_IS_INTERVAL defaults to 40.0.
  Value newAssetValue;
  // Calls the property as the game does, so the result depends on the run, the flag and the remote
  // values, whereas field below returns the stored value whatever the flag says.
  Value (*read)(const RemoteConfig&);
  bool& (*flag)(RemoteConfig&);
  Value (*field)(const RemoteConfig&);
  void (*setField)(RemoteConfig&, const Value&);
  // An address identifies a field even when others hold the same value. It is untyped because the
  // fields have different types.
  const void* (*fieldAddress)(const RemoteConfig&);
};

// Builds a row from a property and its key. Both are template arguments, so the lambdas need no
// captures and can convert to the plain function pointers of PropertyRow. T is the type of the
// stored field, which setField needs to turn a Value back into that type.
template <auto PROPERTY, RemoteKeyName KEY>
PropertyRow Row(const char* flagName, const char* fieldName, Value newAssetValue) {
  using T = std::remove_cvref_t<decltype(std::declval<RemoteConfig&>().Authored<KEY>())>;
  // The key is a template argument of class type, which has static storage, so the pointer to its
  // text stays valid for as long as the program runs.
  return {KEY.text,
          flagName,
          fieldName,
          std::move(newAssetValue),
          [](const RemoteConfig& c) { return ToValue((c.*PROPERTY)()); },
          [](RemoteConfig& c) -> bool& { return c.Overridden<KEY>(); },
          [](const RemoteConfig& c) { return ToValue(c.Authored<KEY>()); },
          [](RemoteConfig& c, const Value& v) { c.Authored<KEY>() = FromValue<T>(v); },
          [](const RemoteConfig& c) -> const void* { return &c.Authored<KEY>(); }};
}

// Tests match lists of values to these rows by index. The name strings are the serialized ones and
// must stay as the type describes them, including the irregular overrideBr. Numbers for float
// properties are written as doubles, because the comparison also looks at the alternative held.
const PropertyRow PROPERTY_ROWS[] = {
    Row<&RemoteConfig::LevelsList, "S_LEVELS_LIST">("overrideLevelsList", "levelsList", std::string("default")),
    Row<&RemoteConfig::WorldsList, "S_WORLDS_LIST">("overrideWorldsList", "worldsList", std::string("default")),
    Row<&RemoteConfig::UseLevelsVariants, "B_USE_LEVELS_VARIANTS">("overrideUseLevelsVariants", "useLevelsVariants",
                                                                   false),
    Row<&RemoteConfig::LevelsVariants, "S_LEVELS_VARIANTS">(
        "overrideLevelsVariants", "levelsVariants",
        std::string("6,7,9,10,12,13,16,17,18,20,21,23,29,33,35,36,38,42,44,46,49,50,61,63,65,67,68,69,70,73")),
    Row<&RemoteConfig::UseShorterLevels, "B_USE_SHORTER_LEVELS">("overrideUseShorterLevels", "useShorterLevels", false),
    Row<&RemoteConfig::UseJumpSegments, "B_USE_JUMP_SEGMENTS">("overrideUseJumpSegments", "useJumpSegments", false),
    Row<&RemoteConfig::UseDoors, "B_USE_DOORS">("overrideUseDoors", "useDoors", true),
    Row<&RemoteConfig::UseColoredDoors, "B_COLORED_DOORS">("overrideUseColoredDoors", "useColoredDoors", true),
    Row<&RemoteConfig::MoreStocks, "B_MORE_STOCKS">("overrideMoreStocks", "moreStocks", false),
    Row<&RemoteConfig::Update3Stocks, "B_USE_UPDATE_THREE_STOCKS">("overrideUpdate3Stocks", "update3Stocks", false),
    Row<&RemoteConfig::ChoiceSetting, "I_CHOICE_SETTING">("overrideChoiceSetting", "choiceSetting", 0),
    Row<&RemoteConfig::UseFog, "B_USE_FOG">("overrideUseFog", "useFog", false),
    Row<&RemoteConfig::UseCloserCamera, "B_CLOSE_CAM">("overrideUseCloserCamera", "useCloserCamera", false),
    Row<&RemoteConfig::BaseSpeedMultiplier, "F_BASE_SPEED_MULTIPLIER">("overrideBaseSpeedMultiplier",
                                                                       "baseSpeedMultiplier", 1.0),
    Row<&RemoteConfig::ControlsSensitivityMultiplier, "F_CONTROLS_SENSITIVITY_MULTIPLIER">(
        "overrideControlsSensitivityMultiplier", "controlsSensitivityMultiplier", 1.0),
    Row<&RemoteConfig::HoldToRun, "B_HOLD_TO_RUN">("overrideHoldToRun", "holdToRun", false),
    Row<&RemoteConfig::LoseIfBankrupt, "B_LOSE_IF_BANKRUPT">("overrideLoseIfBankrupt", "loseIfBankrupt", true),
    Row<&RemoteConfig::MoneyPileMultiplier, "F_MONEY_PILE_MULTIPLIER">("overrideMoneyPileMultiplier",
                                                                       "moneyPileMultiplier", 1.0),
    Row<&RemoteConfig::UseFourStepsForGoal, "B_USE_FOUR_EOL_STAIRS">("overrideUseFourStepsForGoal",
                                                                     "useFourStepsForGoal", false),
    Row<&RemoteConfig::BrokeToRichMultiplier, "F_BROKE_TO_RICH_MULTIPLIER">("overrideBr", "brokeToRichMultiplier", 0.0),
    Row<&RemoteConfig::RvPileFirstLevel, "I_RV_PILE_FIRST_LEVEL">("overrideRvPileFirstLevel", "rvPileFirstLevel", 3),
    Row<&RemoteConfig::RvPileSignText, "B_RV_PILE_SIGN_TEXT">("overrideRvPileSignText", "rvPileSignText", false),
    Row<&RemoteConfig::StartWithFemale, "B_START_WITH_FEMALE">("overrideStartWithFemale", "startWithFemale", false),
    Row<&RemoteConfig::FluffyMoney, "B_FLUFFY_MONEY">("overrideFluffyMoney", "fluffyMoney", false),
    Row<&RemoteConfig::BrightBoard, "B_BRIGHT_BOARD">("overrideBrightBoard", "brightBoard", false),
    Row<&RemoteConfig::InterstitialInterval, "F_IS_INTERVAL">("overrideIsInterval", "interstitialInterval", 20.0),
    Row<&RemoteConfig::SpecificInterstitialIntervalForFirstLevels, "B_FIRST_LEVELS_SPECIFIC_IS_INTERVAL">(
        "overrideSpecificInterstitialIntervalForFirstLevels", "specificInterstitialIntervalForFirstLevels", false),
    Row<&RemoteConfig::FirstLevelsInterstitialInterval, "F_FIRST_LEVELS_IS_INTERVAL">(
        "overrideFirstLevelsInterstitialInterval", "firstLevelsInterstitialInterval", 20.0),
    Row<&RemoteConfig::InterstitialMinLevel, "I_IS_MIN_LEVEL">("overrideInterstitialMinLevel", "interstitialMinLevel",
                                                               2),
    Row<&RemoteConfig::InterstitialInGame, "B_IS_INGAME">("overrideInterstitialInGame", "interstitialInGame", false),
    Row<&RemoteConfig::InterstitialAfterGate, "B_INTERSTITIAL_AFTER_GATE">("overrideInterstitialAfterGate",
                                                                           "interstitialAfterGate", false),
    Row<&RemoteConfig::InterstitialAfterGateNumber, "I_INTERSTITIAL_AFTER_GATE_NUMBER">(
        "overrideInterstitialAfterGateNumber", "interstitialAfterGateNumber", 2),
    Row<&RemoteConfig::InterstitialOnFinishLine, "B_INTERSTITIAL_ON_FINISH_LINE">("overrideInterstitialOnFinishLine",
                                                                                  "interstitialOnFinishLine", false),
    Row<&RemoteConfig::InterstitialEndLevel, "B_IS_ENDLEVEL">("overrideInterstitialEndLevel", "interstitialEndLevel",
                                                              true),
    Row<&RemoteConfig::InterstitialGameOver, "B_IS_GAMEOVER">("overrideInterstitialGameOver", "interstitialGameOver",
                                                              false),
    Row<&RemoteConfig::InterstitialBeforeMainMenu, "B_INTERSTITIAL_BEFORE_MAIN_MENU">(
        "overrideInterstitialBeforeMainMenu", "interstitialBeforeMainMenu", false),
    Row<&RemoteConfig::BannerScreenTop, "B_BANNER_SCREEN_TOP">("overrideBannerScreenTop", "bannerScreenTop", false),
    Row<&RemoteConfig::InGameAds, "B_INGAME_ADS">("overrideInGameAds", "inGameAds", false),
    Row<&RemoteConfig::ShowLeaderboard, "B_SHOW_LEADERBOARD">("overrideShowLeaderboard", "showLeaderboard", false),
    Row<&RemoteConfig::FirstBonusLevel, "I_FIRST_BONUS_LEVEL">("overrideFirstBonusLevel", "firstBonusLevel", 5),
    Row<&RemoteConfig::BonusLevelFrequency, "I_BONUS_LEVEL_FREQUENCY">("overrideBonusLevelFrequency",
                                                                       "bonusLevelFrequency", 5),
    Row<&RemoteConfig::DailyBonusSetting, "I_DAILY_BONUS">("overrideDailyBonus", "dailyBonus", 0),
    Row<&RemoteConfig::GiftSetting, "I_GIFT_SETTING">("overrideGiftSetting", "giftSetting", 0),
    Row<&RemoteConfig::ItemPriceMultiplier, "F_ITEM_PRICE_MULTIPLIER">("overrideItemPriceMultiplier",
                                                                       "itemPriceMultiplier", 1.0),
    Row<&RemoteConfig::ExpensiveItemsForRvs, "B_EXPENSIVE_ITEMS_FOR_RVS">("overrideExpensiveItemsForRvs",
                                                                          "expensiveItemsForRvs", false),
    Row<&RemoteConfig::ItemRvOnMetaScreen, "B_ITEM_RV_ON_METASCREEN">("overrideItemRvOnMetaScreen",
                                                                      "itemRvOnMetaScreen", true),
    Row<&RemoteConfig::UseIslandUnlockRv, "B_ISLAND_UNLOCK_RV">("overrideUseIslandUnlockRv", "useIslandUnlockRv",
                                                                false),
    Row<&RemoteConfig::UseSkinShopRv, "B_SKIN_SHOP_RV">("overrideUseSkinShopRv", "useSkinShopRv", false),
    Row<&RemoteConfig::UseCityBuilder, "B_USE_CITY_BUILDER">("overrideUseCityBuilder", "useCityBuilder", false),
    Row<&RemoteConfig::CityBuilderMinLevel, "I_CITY_BUILDER_MIN_LEVEL">("overrideCityBuilderMinLevel",
                                                                        "cityBuilderMinLevel", 6),
    Row<&RemoteConfig::CityBuilderEconomy, "I_CITY_BUILDER_ECONOMY">("overrideCityBuilderEconomy", "cityBuilderEconomy",
                                                                     1),
    Row<&RemoteConfig::UseUIVariant, "B_USE_UI_VARIANT">("overrideUseUIVariant", "useUIVariant", false),
    Row<&RemoteConfig::SfxVariant, "I_SFX_VARIANT">("overrideSfxVariant", "sfxVariant", 1),
    Row<&RemoteConfig::UseSfx, "B_SFX">("overrideUseSfx", "useSfx", false),
    Row<&RemoteConfig::UseMusic, "B_MUSIC">("overrideUseMusic", "useMusic", false),
    Row<&RemoteConfig::AdaptiveMinFps, "I_ADAPTIVE_MIN_FPS">("overrideAdaptiveMinFps", "adaptiveMinFps", 28),
};

// Properties that read a fixed value outside development runs.
std::optional<Value> FixedOnDevice(const std::string& key) {
  // A remote true for B_USE_SHORTER_LEVELS still reads as false on a device. An empty result means
  // that the property follows its remote value, which callers supply through value_or.
  if (key == "B_USE_SHORTER_LEVELS" || key == "B_USE_FOUR_EOL_STAIRS") return Value(false);
  if (key == "F_MONEY_PILE_MULTIPLIER") return Value(1.0);
  return std::nullopt;
}

/// A value of the same type, unlike the others made with another index; strings already normalised.
Value Distinct(const Value& like, int index) {
  // The argument like supplies the type, and for a bool the value to differ from. Callers pass the
  // remote value, so that an override can be told from it.
  return std::visit(
      [&](const auto& v) -> Value {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          // With only two values to choose from, the index plays no part.
          return !v;
        } else if constexpr (std::is_same_v<T, std::string>) {
          return "value-" + std::to_string(index);
        } else if constexpr (std::is_same_v<T, double>) {
          // Row 13, BaseSpeedMultiplier, gets 2013.25, which a 32-bit float holds exactly, so it
          // survives being stored in the field.
          return 2000 + index + 0.25;
        } else {
          return 2000 + index;
        }
      },
      like);
}

/// A remote value the property's key accepts, unlike its default.
Value AcceptedValue(const PropertyRow& row) { return remote_test::AcceptedValueUnlikeDefault(*DVR::Find(row.key)); }

// Keeps the kind of the value, so that a bool is sent as a JSON boolean and an int as an integer.
nlohmann::json ToJson(const Value& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

// The config is constructed directly and OnLoaded is not called on it, so it can be read but is
// not the runtime's Instance().
struct RemoteConfigTest : testing::Test {
  engine::Runtime runtime;
  engine::RemoteConfigClient& client = engine::RemoteConfigClient::Of(runtime);
  RemoteConfig config;

  /// Gives every property's key a remote value it accepts, unlike its default; returns them in row order.
  std::vector<Value> SetAcceptedRemoteValues() {
    // The values are gathered in one object and set once, because each call to SetSourceValues
    // replaces what was set before.
    nlohmann::json remote = nlohmann::json::object();
    std::vector<Value> values;
    for (const PropertyRow& row : PROPERTY_ROWS) {
      values.push_back(AcceptedValue(row));
      remote[row.key] = ToJson(values.back());
    }
    // An ASSERT macro returns without a value when it fails and would not compile in a function
    // that returns a vector.
    EXPECT_TRUE(client.SetSourceValues(remote));
    return values;
  }
};

// ---- Every property ----------------------------------------------------------------

TEST_F(RemoteConfigTest, OnADeviceEachPropertyReadsItsOwnKey) {
  // Takes the unchanged values from the properties themselves and not from the key table, whose
  // defaults are doubles. BaseSpeedMultiplier returns a float, and its 0.95 widened to double
  // would not equal the table's 0.95.
  std::vector<Value> nothingRemote;
  for (const PropertyRow& row : PROPERTY_ROWS) nothingRemote.push_back(row.read(config));
  // One key is remote in each round, and all the properties are read. A property bound to another
  // key fails both in its own round and in that key's round.
  for (const PropertyRow& changed : PROPERTY_ROWS) {
    SCOPED_TRACE(changed.key);
    const Value remote = AcceptedValue(changed);
    nlohmann::json values = nlohmann::json::object();
    values[changed.key] = ToJson(remote);
    ASSERT_TRUE(client.SetSourceValues(values));
    for (std::size_t i = 0; i < std::size(PROPERTY_ROWS); ++i) {
      const PropertyRow& row = PROPERTY_ROWS[i];
      // When B_USE_FOG is sent as true, UseFog must read true. When B_USE_SHORTER_LEVELS is sent
      // as true, its property must still read false, because FixedOnDevice takes precedence over
      // the remote value.
      const Value expected = &row == &changed ? FixedOnDevice(row.key).value_or(remote) : nothingRemote[i];
      EXPECT_EQ(row.read(config), expected) << row.key;
    }
  }
}

// Sets all the flags and fields in both rounds, so that only developmentRun differs between them.
// In a build without overrides, both rounds expect the device's values.
TEST_F(RemoteConfigTest, OverridesApplyOnlyInADevelopmentRun) {
  const std::vector<Value> remote = SetAcceptedRemoteValues();
  for (bool developmentRun : {false, true}) {
    // A fresh asset for each round keeps the flags and fields of one round out of the next.
    RemoteConfig asset;
    asset.developmentRun = developmentRun;
    for (std::size_t i = 0; i < std::size(PROPERTY_ROWS); ++i) {
      const PropertyRow& row = PROPERTY_ROWS[i];
      row.flag(asset) = true;
      // The override differs from the remote value, so a read shows which of the two it came from:
      // for LevelsList, "remote s_levels_list" is the remote text and "value-0" the override. A
      // bool override is the negated remote value, so for UseSfx the remote value is false and the
      // override true.
      row.setField(asset, Distinct(remote[i], static_cast<int>(i)));
    }
    // Setting the asset's switch is not enough: the build must allow development runs too.
    const bool overridden = developmentRun && RemoteConfig::DEVELOPMENT_BUILD;
    EXPECT_EQ(asset.IsDevelopmentRun(), overridden);
    for (std::size_t i = 0; i < std::size(PROPERTY_ROWS); ++i) {
      const PropertyRow& row = PROPERTY_ROWS[i];
      // An override is not held to the key's range: 2013.25 is read back for the base speed. The
      // properties with a fixed value also return their own field here, since they are fixed only
      // outside a development run.
      const Value expected = overridden ? row.field(asset) : FixedOnDevice(row.key).value_or(remote[i]);
      EXPECT_EQ(row.read(asset), expected) << row.key << (developmentRun ? " in a development run" : " on a device");
    }
  }
}

// Compares the stored fields and not what the properties read. With the flags off the two can
// differ: the useSfx field holds false, while B_SFX defaults to true.
TEST_F(RemoteConfigTest, ANewAssetHoldsTheDesignedSerializedValues) {
  EXPECT_FALSE(config.developmentRun);
  for (const PropertyRow& row : PROPERTY_ROWS) {
    EXPECT_FALSE(row.flag(config)) << row.flagName;
    EXPECT_EQ(row.field(config), row.newAssetValue) << row.fieldName;
  }
}

// Looks up each serialized name in the type's field data and compares the address it gives with
// the one the accessor reaches. Comparing values would miss a name bound to the wrong field, as
// many bool fields start out false.
TEST_F(RemoteConfigTest, ContentNamesEverySerializedField) {
  const engine::TypeInfo& type = engine::TypeOf<RemoteConfig>();
  // The field data takes an engine::Object pointer, hence the cast to the base. An unknown name
  // gives null, which cannot equal the address of a real field, so the check fails with that name
  // in its message.
  auto addressOf = [&](const char* name) -> const void* {
    const engine::FieldInfo* field = type.FindField(name);
    return field ? field->address(static_cast<engine::Object*>(&config)) : nullptr;
  };
  for (PropertyRow row : PROPERTY_ROWS) {
    EXPECT_EQ(addressOf(row.flagName), &row.flag(config)) << row.flagName;
    EXPECT_EQ(addressOf(row.fieldName), row.fieldAddress(config)) << row.fieldName;
  }
  EXPECT_EQ(addressOf("developmentRun"), &config.developmentRun);
  // One field is developmentRun, and each row adds a flag and a value. A field added to the type
  // without a row here makes the count differ.
  EXPECT_EQ(type.AllFields().size(), 1 + 2 * std::size(PROPERTY_ROWS)) << "every field described once";
}

// ---- The design's cases ---------------------------------------------------------------

struct IntervalCase {
  bool developmentRun;
  bool overrideFlag;
  float interval;  // with nothing remote
};

void PrintTo(const IntervalCase& c, std::ostream* os) {
  *os << "developmentRun " << c.developmentRun << ", override " << c.overrideFlag;
}

class RemoteConfigInterstitialInterval : public RemoteConfigTest, public testing::WithParamInterface<IntervalCase> {};

// Nothing is remote, so the key's default of 40 is the answer unless the switch and the flag are
// both on. Then the asset's starting value of 20 is read, provided that the build allows
// overrides.
TEST_P(RemoteConfigInterstitialInterval, IsTheAssetsOwnOnlyInADevelopmentRunWithItsFlag) {
  config.developmentRun = GetParam().developmentRun;
  // Sets only the flag; the field keeps the value that a new asset holds.
  config.Overridden<"F_IS_INTERVAL">() = GetParam().overrideFlag;
  EXPECT_EQ(config.InterstitialInterval(), GetParam().interval);
}

INSTANTIATE_TEST_SUITE_P(RemoteConfig, RemoteConfigInterstitialInterval,
                         testing::Values(IntervalCase{false, false, 40.0f}, IntervalCase{false, true, 40.0f},
                                         IntervalCase{true, false, 40.0f},
                                         IntervalCase{true, true, RemoteConfig::DEVELOPMENT_BUILD ? 20.0f : 40.0f}),
                         test_support::PrintedName());

struct NormaliseCase {
  const char* name;
  const char* remote;
  const char* read;
};

void PrintTo(const NormaliseCase& c, std::ostream* os) { *os << c.name; }

class RemoteConfigListTexts : public RemoteConfigTest, public testing::WithParamInterface<NormaliseCase> {};

// The three list properties must treat their text alike, so each case is sent through every one of
// them, one key at a time.
TEST_P(RemoteConfigListTexts, AreLowerCasedAndTrimmed) {
  for (const char* key : {"S_LEVELS_LIST", "S_WORLDS_LIST", "S_LEVELS_VARIANTS"}) {
    ASSERT_TRUE(client.SetSourceValues({{key, GetParam().remote}}));
    // The key is a pointer to characters, so it is made a std::string first; comparing it directly
    // with a literal would compare addresses.
    const std::string read = std::string(key) == "S_LEVELS_LIST"   ? config.LevelsList()
                             : std::string(key) == "S_WORLDS_LIST" ? config.WorldsList()
                                                                   : config.LevelsVariants();
    EXPECT_EQ(read, GetParam().read) << key;
  }
}

// Spaces, tabs and line breaks are removed at both ends only, so "A, B" keeps its inner space. A
// text of nothing but spaces becomes empty and is not replaced by the default.
INSTANTIATE_TEST_SUITE_P(RemoteConfig, RemoteConfigListTexts,
                         testing::Values(NormaliseCase{"PaddedList", "  3,1,2 ", "3,1,2"},
                                         NormaliseCase{"UpperCaseAndTab", " DEFAULT\t", "default"},
                                         NormaliseCase{"LineBreaks", "\n None \r\n", "none"},
                                         NormaliseCase{"InnerSpaceKept", "A, B", "a, b"},
                                         NormaliseCase{"OnlySpaces", "   ", ""}, NormaliseCase{"Empty", "", ""}),
                         test_support::PrintedName());

// Override sets the flag together with the field, since the flag is not set separately here and
// the field alone would have no effect. The field holds the raw text, and the property trims it
// when read.
TEST_F(RemoteConfigTest, AnOverriddenListIsNormalisedToo) {
  config.developmentRun = true;
  config.Override<"S_LEVELS_LIST">(" 2,1\t");
  EXPECT_EQ(config.LevelsList(), RemoteConfig::DEVELOPMENT_BUILD ? "2,1" : "default");
}

struct DailyBonusCase {
  int setting;
  bool dailyGift, free, idleEarnings;
};

void PrintTo(const DailyBonusCase& c, std::ostream* os) { *os << c.setting; }

class RemoteConfigDailyBonus : public RemoteConfigTest, public testing::WithParamInterface<DailyBonusCase> {};

// A setting of 0 or less gives idle earnings, 1 gives the daily bonus but not for free, and 2 or
// more gives it for free. So -4 behaves like 0 and 9 like 2, and idle earnings are on exactly when
// the daily bonus is off.
TEST_P(RemoteConfigDailyBonus, SwitchesFollowTheSetting) {
  ASSERT_TRUE(client.SetSourceValues({{"I_DAILY_BONUS", GetParam().setting}}));
  EXPECT_EQ(config.UseDailyBonus(), GetParam().dailyGift);
  EXPECT_EQ(config.DailyBonusIsFree(), GetParam().free);
  EXPECT_EQ(config.UseIdleEarnings(), GetParam().idleEarnings);
}

INSTANTIATE_TEST_SUITE_P(RemoteConfig, RemoteConfigDailyBonus,
                         testing::Values(DailyBonusCase{-4, false, false, true}, DailyBonusCase{0, false, false, true},
                                         DailyBonusCase{1, true, false, false}, DailyBonusCase{2, true, true, false},
                                         DailyBonusCase{9, true, true, false}),
                         test_support::PrintedName());

struct ChoiceCase {
  int setting;
  bool choices, lifestyle, invest;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.setting; }

class RemoteConfigChoices : public RemoteConfigTest, public testing::WithParamInterface<ChoiceCase> {};

// 1 turns on the lifestyle choices, 2 the invest choices, and 3 or more both; UseChoices is true
// if either is on. Negative settings mean none, so a bare test of bits would not do: -1 has all
// its bits set and would turn on both.
TEST_P(RemoteConfigChoices, SwitchesFollowTheSetting) {
  ASSERT_TRUE(client.SetSourceValues({{"I_CHOICE_SETTING", GetParam().setting}}));
  EXPECT_EQ(config.UseChoices(), GetParam().choices);
  EXPECT_EQ(config.UseLifestyleChoices(), GetParam().lifestyle);
  EXPECT_EQ(config.UseInvestChoices(), GetParam().invest);
}

INSTANTIATE_TEST_SUITE_P(RemoteConfig, RemoteConfigChoices,
                         testing::Values(ChoiceCase{-1, false, false, false}, ChoiceCase{0, false, false, false},
                                         ChoiceCase{1, true, true, false}, ChoiceCase{2, true, false, true},
                                         ChoiceCase{3, true, true, true}, ChoiceCase{7, true, true, true}),
                         test_support::PrintedName());

// Covers the properties listed in FixedOnDevice. No override flag is set, so what the development
// run lets through is the remote value and not the asset's field: 3.0 for the money pile, where
// the field holds 1.0.
TEST_F(RemoteConfigTest, DevelopmentOnlySettingsChangeNothingOnADevice) {
  ASSERT_TRUE(client.SetSourceValues(
      {{"B_USE_SHORTER_LEVELS", true}, {"B_USE_FOUR_EOL_STAIRS", true}, {"F_MONEY_PILE_MULTIPLIER", 3.0}}));
  EXPECT_FALSE(config.UseShorterLevels());
  EXPECT_FALSE(config.UseFourStepsForGoal());
  EXPECT_EQ(config.MoneyPileMultiplier(), 1.0f);

  // The remote values stay as they are, so a changed answer can come only from this switch.
  config.developmentRun = true;
  EXPECT_EQ(config.UseShorterLevels(), RemoteConfig::DEVELOPMENT_BUILD);
  EXPECT_EQ(config.UseFourStepsForGoal(), RemoteConfig::DEVELOPMENT_BUILD);
  EXPECT_EQ(config.MoneyPileMultiplier(), RemoteConfig::DEVELOPMENT_BUILD ? 3.0f : 1.0f);
}

// 1e39 fits in a double but is beyond the largest 32-bit float, about 3.4e38, so it cannot be
// narrowed. The property must give the default instead, compared as a float because that is its
// return type.
TEST_F(RemoteConfigTest, AFloatBeyondThirtyTwoBitsReadsTheDefault) {
  ASSERT_TRUE(client.SetSourceValues({{"F_BASE_SPEED_MULTIPLIER", 1e39}}));
  EXPECT_EQ(config.BaseSpeedMultiplier(), 0.95f);
}

// The property is read before and after the value arrives, with no call in between to refresh the
// asset.
TEST_F(RemoteConfigTest, AValueThatArrivesLateAppliesFromTheNextRead) {
  EXPECT_EQ(config.SfxVariant(), 1);
  ASSERT_TRUE(client.SetSourceValues({{"I_SFX_VARIANT", 2}}));
  EXPECT_EQ(config.SfxVariant(), 2);
}

// ---- Instance and content ---------------------------------------------------------------

TEST_F(RemoteConfigTest, InstanceIsTheAssetMostRecentlyEnabledInThisRuntime) {
  // The fixture's config already exists, so this also shows that constructing an asset does not
  // make it the instance; OnLoaded does.
  EXPECT_EQ(RemoteConfig::Instance(), nullptr);
  auto first = std::make_shared<RemoteConfig>();
  auto second = std::make_shared<RemoteConfig>();
  first->OnLoaded();
  EXPECT_EQ(RemoteConfig::Instance(), first.get());
  second->OnLoaded();
  EXPECT_EQ(RemoteConfig::Instance(), second.get());
  // The first asset is still alive, but it does not become the instance again. Only the latest one
  // is tracked, and when it is freed there is none until another is loaded.
  second.reset();
  EXPECT_EQ(RemoteConfig::Instance(), nullptr) << "a freed asset is none, not a dangling pointer";
  {
    engine::Runtime other;
    EXPECT_EQ(RemoteConfig::Instance(), nullptr) << "each runtime has its own";
  }
}

// Of returns a reference, so it needs an asset even when none is loaded. The runtime then supplies
// one of its own, which follows the remote values. A loaded asset takes its place while it lives,
// and afterwards the same own asset is returned again.
TEST_F(RemoteConfigTest, OfIsTheLoadedAssetOrTheRuntimesOwnWithoutOverrides) {
  ASSERT_TRUE(client.SetSourceValues({{"B_USE_FOG", true}}));
  const RemoteConfig& own = RemoteConfig::Of(runtime);
  EXPECT_TRUE(own.UseFog());
  EXPECT_FALSE(own.IsDevelopmentRun());
  EXPECT_EQ(&RemoteConfig::Of(runtime), &own) << "made once";

  auto loaded = std::make_shared<RemoteConfig>();
  loaded->developmentRun = true;
  // The override contradicts the remote true, so UseFog tells them apart: false where the build
  // allows overrides, true where it does not.
  loaded->Override<"B_USE_FOG">(false);
  loaded->OnLoaded();
  EXPECT_EQ(&RemoteConfig::Of(runtime), loaded.get());
  EXPECT_EQ(RemoteConfig::Of(runtime).UseFog(), !RemoteConfig::DEVELOPMENT_BUILD);
  loaded.reset();
  EXPECT_EQ(&RemoteConfig::Of(runtime), &own) << "a freed asset is none";
}

// Follows the whole path from a file to the instance. The types are registered and the content
// root is set before Load, and no call to OnLoaded is needed here, since loading makes the asset
// the instance.
TEST_F(RemoteConfigTest, LoadsFromContentAndBecomesTheInstance) {
  RegisterConfigTypes();
  test_support::TempDir content;
  std::filesystem::create_directories(content / "Resources/Config");
  // The temporary stream closes the file at the end of this statement, before it is loaded. The
  // padding in levelsList is deliberate, to show that loaded text is trimmed as well.
  std::ofstream(content / "Resources/Config/RemoteConfig.json") << R"({"asset": "RemoteConfig", "fields": {
    "developmentRun": true, "overrideIsInterval": true, "interstitialInterval": 12.5,
    "overrideLevelsList": true, "levelsList": " 3,1,2 ", "overrideDailyBonus": true, "dailyBonus": 2}})";
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot(content.Path());

  // The path leaves out the Resources folder and the extension: "Config/RemoteConfig" finds
  // Resources/Config/RemoteConfig.json under the content root.
  const std::shared_ptr<RemoteConfig> loaded = resources.Load<RemoteConfig>("Config/RemoteConfig");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(RemoteConfig::Instance(), loaded.get());
  // The stored field holds the file's 12.5 in any build. Only the reads through the properties
  // below depend on whether overrides are allowed.
  EXPECT_EQ(loaded->Authored<"F_IS_INTERVAL">(), 12.5f);
  EXPECT_EQ(loaded->InterstitialInterval(), RemoteConfig::DEVELOPMENT_BUILD ? 12.5f : 40.0f);
  EXPECT_EQ(loaded->LevelsList(), RemoteConfig::DEVELOPMENT_BUILD ? "3,1,2" : "default");
  // The file's setting of 2 makes the bonus free. Without overrides, I_DAILY_BONUS keeps its
  // default of 0 and the answer is false.
  EXPECT_EQ(loaded->DailyBonusIsFree(), RemoteConfig::DEVELOPMENT_BUILD);
}

}  // namespace
