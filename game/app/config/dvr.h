#pragma once
// DVR: every remote key of the game in one table, one record per key (name,
// default, playable range, the settings asset's serialized pair), and a read
// by key name: DVR::Get<"F_IS_INTERVAL">(). The compiler checks the table
// (prefix against type, each name once, each number's range holding its
// default) and every read (a name not in the table does not build; the read's
// type is the key's: bool, double, int or std::string).
//
// What a key reads as:
// - its remote value, once RemoteValues (remote_values.h) has checked it: the
//   client refuses a mistyped value (engine/sdk/remote_config_client.h), and a
//   number outside the key's range reads as the key's default, with one
//   warning per key and document (APP_OPEN_ADS_LOAD_TIMEOUT is clamped instead);
// - its default when the remote holds none, or without a runtime or a client;
//   Get never starts a client;
// - for the two app-open ad units, the account settings' value when the
//   remote holds none (AccountSettings): account values stay out of the source.
//
// The ranges. Wide enough for any sane tuning, narrow enough that the game stays
// playable: a speed or sensitivity multiplier of 0 stops or freezes the runner,
// so multipliers of the run stay within a factor of 2 to 4 of their default;
// economy multipliers within 10; times in seconds within an hour (a day for the
// app-open cooldown); level numbers and counts within 1000 (0 is a documented
// "never" for several of them); the mode switches (I_CHOICE_SETTING,
// I_DAILY_BONUS, I_GIFT_SETTING, I_SFX_VARIANT, I_CITY_BUILDER_ECONOMY) have
// their readers' own rules for every number (0 or below: off; past the last
// mode: the last one, or the reader's warning), so their range -10 .. 10 only
// refuses numbers that are plainly no mode. The ranges hold for remote values;
// the settings asset's own values are the developer's.
//
// The settings asset. For the keys it has a property for, the asset serializes
// an override flag and its own value under the names given here. A new asset's
// value is the key's default except where the design gives the asset another
// start value (AssetStartsAt): F_IS_INTERVAL and F_FIRST_LEVELS_IS_INTERVAL 20,
// F_BASE_SPEED_MULTIPLIER 1, F_BROKE_TO_RICH_MULTIPLIER 0, I_RV_PILE_FIRST_LEVEL 3,
// I_CITY_BUILDER_ECONOMY 1, B_COLORED_DOORS true, and false for
// B_USE_LEVELS_VARIANTS, B_MORE_STOCKS, B_INTERSTITIAL_BEFORE_MAIN_MENU,
// B_SHOW_LEADERBOARD, B_EXPENSIVE_ITEMS_FOR_RVS and B_SFX. Those values matter
// only in development runs (RemoteConfig).
//
// Readers keep no copies: RemoteValues renews its one table when the client
// takes new values, so a value that arrives late applies from the next read.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "game/app/config/remote_key.h"

struct RemoteValueTable;

class DVR {
 public:
  static constexpr int MAX_APP_OPEN_ADS_LOAD_TIMEOUT = 15;

  static constexpr auto KEYS = [] {
    using namespace std::string_view_literals;
    using K = RemoteKey;
    return std::to_array<RemoteKey>({
        // Run and level settings.
        K{"S_LEVELS_LIST", "default"sv}.Asset("overrideLevelsList", "levelsList"),
        K{"S_WORLDS_LIST", "default"sv}.Asset("overrideWorldsList", "worldsList"),
        K{"B_USE_LEVELS_VARIANTS", true}.Asset("overrideUseLevelsVariants", "useLevelsVariants").AssetStartsAt(false),
        K{"S_LEVELS_VARIANTS",
          "6,7,9,10,12,13,16,17,18,20,21,23,29,33,35,36,38,42,44,46,49,50,61,63,65,67,68,69,70,73"sv}
            .Asset("overrideLevelsVariants", "levelsVariants"),
        K{"B_USE_SHORTER_LEVELS", false}.Asset("overrideUseShorterLevels", "useShorterLevels"),
        K{"B_USE_JUMP_SEGMENTS", false}.Asset("overrideUseJumpSegments", "useJumpSegments"),
        K{"B_USE_DOORS", true}.Asset("overrideUseDoors", "useDoors"),
        K{"B_COLORED_DOORS", false}.Asset("overrideUseColoredDoors", "useColoredDoors").AssetStartsAt(true),
        K{"B_MORE_STOCKS", true}.Asset("overrideMoreStocks", "moreStocks").AssetStartsAt(false),
        K{"B_USE_UPDATE_THREE_STOCKS", false}.Asset("overrideUpdate3Stocks", "update3Stocks"),
        K{"I_CHOICE_SETTING", 0}.Range(-10, 10).Asset("overrideChoiceSetting", "choiceSetting"),
        K{"B_USE_FOG", false}.Asset("overrideUseFog", "useFog"),
        K{"B_CLOSE_CAM", false}.Asset("overrideUseCloserCamera", "useCloserCamera"),
        K{"F_BASE_SPEED_MULTIPLIER", 0.95}
            .Range(0.5, 2.0)
            .Asset("overrideBaseSpeedMultiplier", "baseSpeedMultiplier")
            .AssetStartsAt(1.0),
        K{"F_CONTROLS_SENSITIVITY_MULTIPLIER", 1.0}.Range(0.25, 4.0).Asset("overrideControlsSensitivityMultiplier",
                                                                           "controlsSensitivityMultiplier"),
        K{"B_HOLD_TO_RUN", false}.Asset("overrideHoldToRun", "holdToRun"),
        K{"B_LOSE_IF_BANKRUPT", true}.Asset("overrideLoseIfBankrupt", "loseIfBankrupt"),
        K{"F_MONEY_PILE_MULTIPLIER", 1.0}.Range(0.1, 10.0).Asset("overrideMoneyPileMultiplier", "moneyPileMultiplier"),
        K{"B_USE_FOUR_EOL_STAIRS", false}.Asset("overrideUseFourStepsForGoal", "useFourStepsForGoal"),
        K{"F_BROKE_TO_RICH_MULTIPLIER", 1.0}
            .Range(0.1, 10.0)
            .Asset("overrideBr", "brokeToRichMultiplier")
            .AssetStartsAt(0.0),
        K{"I_RV_PILE_FIRST_LEVEL", 4}
            .Range(0, 1000)
            .Asset("overrideRvPileFirstLevel", "rvPileFirstLevel")
            .AssetStartsAt(3),
        K{"B_RV_PILE_SIGN_TEXT", false}.Asset("overrideRvPileSignText", "rvPileSignText"),
        K{"B_START_WITH_FEMALE", false}.Asset("overrideStartWithFemale", "startWithFemale"),
        K{"B_FLUFFY_MONEY", false}.Asset("overrideFluffyMoney", "fluffyMoney"),
        K{"B_BRIGHT_BOARD", false}.Asset("overrideBrightBoard", "brightBoard"),
        // Ads.
        K{"F_IS_INTERVAL", 40.0}
            .Range(0.0, 3600.0)
            .Asset("overrideIsInterval", "interstitialInterval")
            .AssetStartsAt(20.0),
        K{"B_FIRST_LEVELS_SPECIFIC_IS_INTERVAL", false}.Asset("overrideSpecificInterstitialIntervalForFirstLevels",
                                                              "specificInterstitialIntervalForFirstLevels"),
        K{"F_FIRST_LEVELS_IS_INTERVAL", 40.0}
            .Range(0.0, 3600.0)
            .Asset("overrideFirstLevelsInterstitialInterval", "firstLevelsInterstitialInterval")
            .AssetStartsAt(20.0),
        K{"I_IS_MIN_LEVEL", 2}.Range(0, 1000).Asset("overrideInterstitialMinLevel", "interstitialMinLevel"),
        K{"B_IS_INGAME", false}.Asset("overrideInterstitialInGame", "interstitialInGame"),
        K{"B_INTERSTITIAL_AFTER_GATE", false}.Asset("overrideInterstitialAfterGate", "interstitialAfterGate"),
        K{"I_INTERSTITIAL_AFTER_GATE_NUMBER", 2}.Range(0, 1000).Asset("overrideInterstitialAfterGateNumber",
                                                                      "interstitialAfterGateNumber"),
        K{"B_INTERSTITIAL_ON_FINISH_LINE", false}.Asset("overrideInterstitialOnFinishLine", "interstitialOnFinishLine"),
        K{"B_IS_ENDLEVEL", true}.Asset("overrideInterstitialEndLevel", "interstitialEndLevel"),
        K{"B_IS_GAMEOVER", false}.Asset("overrideInterstitialGameOver", "interstitialGameOver"),
        K{"B_INTERSTITIAL_BEFORE_MAIN_MENU", true}
            .Asset("overrideInterstitialBeforeMainMenu", "interstitialBeforeMainMenu")
            .AssetStartsAt(false),
        K{"B_BANNER_SCREEN_TOP", false}.Asset("overrideBannerScreenTop", "bannerScreenTop"),
        K{"B_INGAME_ADS", false}.Asset("overrideInGameAds", "inGameAds"),
        // Meta-game and economy.
        K{"B_SHOW_LEADERBOARD", true}.Asset("overrideShowLeaderboard", "showLeaderboard").AssetStartsAt(false),
        K{"I_FIRST_BONUS_LEVEL", 5}.Range(1, 1000).Asset("overrideFirstBonusLevel", "firstBonusLevel"),
        K{"I_BONUS_LEVEL_FREQUENCY", 5}.Range(0, 1000).Asset("overrideBonusLevelFrequency", "bonusLevelFrequency"),
        K{"I_DAILY_BONUS", 0}.Range(-10, 10).Asset("overrideDailyBonus", "dailyBonus"),
        K{"I_GIFT_SETTING", 0}.Range(-10, 10).Asset("overrideGiftSetting", "giftSetting"),
        K{"F_ITEM_PRICE_MULTIPLIER", 1.0}.Range(0.1, 10.0).Asset("overrideItemPriceMultiplier", "itemPriceMultiplier"),
        K{"B_EXPENSIVE_ITEMS_FOR_RVS", true}
            .Asset("overrideExpensiveItemsForRvs", "expensiveItemsForRvs")
            .AssetStartsAt(false),
        K{"B_ITEM_RV_ON_METASCREEN", true}.Asset("overrideItemRvOnMetaScreen", "itemRvOnMetaScreen"),
        K{"B_ISLAND_UNLOCK_RV", false}.Asset("overrideUseIslandUnlockRv", "useIslandUnlockRv"),
        K{"B_SKIN_SHOP_RV", false}.Asset("overrideUseSkinShopRv", "useSkinShopRv"),
        K{"B_USE_CITY_BUILDER", false}.Asset("overrideUseCityBuilder", "useCityBuilder"),
        K{"I_CITY_BUILDER_MIN_LEVEL", 6}.Range(1, 1000).Asset("overrideCityBuilderMinLevel", "cityBuilderMinLevel"),
        K{"I_CITY_BUILDER_ECONOMY", 2}
            .Range(-10, 10)
            .Asset("overrideCityBuilderEconomy", "cityBuilderEconomy")
            .AssetStartsAt(1),
        // Presentation.
        K{"B_USE_UI_VARIANT", false}.Asset("overrideUseUIVariant", "useUIVariant"),
        K{"I_SFX_VARIANT", 1}.Range(-10, 10).Asset("overrideSfxVariant", "sfxVariant"),
        K{"B_SFX", true}.Asset("overrideUseSfx", "useSfx").AssetStartsAt(false),
        K{"B_MUSIC", false}.Asset("overrideUseMusic", "useMusic"),
        K{"I_ADAPTIVE_MIN_FPS", 28}.Range(10, 120).Asset("overrideAdaptiveMinFps", "adaptiveMinFps"),
        // Read through DVR only.
        K{"B_AI_BACKGROUND_MUSIC", true},
        K{"S_AI_BACKGROUND_MUSIC_IDLE", "none"sv},
        K{"S_AI_BACKGROUND_MUSIC_GAMEPLAY", "none"sv},
        K{"S_AI_BACKGROUND_MUSIC_WIN_EOL", "none"sv},
        K{"S_AI_BACKGROUND_MUSIC_LOSE_EOL", "none"sv},
        K{"B_APP_OPEN_ADS_ENABLED", false},
        K{"B_APP_OPEN_ADS_EVERYTIME_ENABLED", false},
        // The loading screen waits this long: a remote value cannot hold it up for minutes.
        K{"I_APP_OPEN_ADS_LOAD_TIMEOUT", 6}.ClampedTo(0, MAX_APP_OPEN_ADS_LOAD_TIMEOUT),
        K{"I_APP_OPEN_ADS_COOLDOWN", 0}.Range(0, 86400),
        K{"S_APP_OPEN_AD_ID_ANDROID", ""sv}.DefaultFromAccount(),
        K{"S_APP_OPEN_AD_ID_IOS", ""sv}.DefaultFromAccount(),
        K{"B_ENABLE_GDPR", false},
        K{"B_ENABLE_IDFA", true},
        // Read by the publisher SDK itself.
        K{"I_AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_CADENCE", 10}.Range(1, 1000),
        K{"B_AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_ENABLED", true},
        K{"F_AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_VALUE_THRESHOLD", 0.0}.Range(0.0, 1000.0),
        K{"I_AF_AD_VIEW_INTERSTITIAL_TRIGGER_CADENCE", 1}.Range(1, 1000),
        K{"B_AF_AD_VIEW_INTERSTITIAL_TRIGGER_ENABLED", false},
        K{"F_AF_AD_VIEW_INTERSTITIAL_TRIGGER_VALUE_THRESHOLD", 0.0}.Range(0.0, 1000.0),
        K{"I_AF_AD_VIEW_BANNER_TRIGGER_CADENCE", 1}.Range(1, 1000),
        K{"B_AF_AD_VIEW_BANNER_TRIGGER_ENABLED", false},
        K{"F_AF_AD_VIEW_BANNER_TRIGGER_VALUE_THRESHOLD", 0.0}.Range(0.0, 1000.0),
    });
  }();

  /// The key of that name; none when the game has no such key.
  static const RemoteKey* Find(std::string_view name);

  /// The table index of a key; a name that is not in the table does not build.
  /// Every use initialises a constant, which is what refuses a bad name (it is not
  /// consteval because clang 14 rejects consteval calls in templates on the name).
  static constexpr std::size_t IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < KEYS.size(); ++i) {
      if (KEYS[i].name == name) return i;
    }
    throw std::invalid_argument("not a remote key");
  }

  /// The key's current value (see the top of this file). It reads the table of
  /// Runtime::Current(), a look-up per call: code that reads often keeps the
  /// RemoteConfig it was handed instead.
  template <RemoteKeyName NAME>
  static auto Get();

 private:
  /// The table of Runtime::Current(); none without a runtime or a client.
  static const RemoteValueTable* CurrentTable();
  /// The remote value of an account key, or the account settings' value.
  static std::string AccountValue(std::string_view name);
};

/// The C++ type key I reads as.
template <std::size_t I>
using RemoteValueType = std::variant_alternative_t<static_cast<std::size_t>(DVR::KEYS[I].Type()),
                                                   std::variant<bool, double, int, std::string>>;

/// Every key's current value, by table index: a read is one index into a flat tuple.
struct RemoteValueTable {
 private:
  template <std::size_t... I>
  static auto TupleOf(std::index_sequence<I...>) -> std::tuple<RemoteValueType<I>...>;

 public:
  template <std::size_t I>
  static RemoteValueType<I> Default() {
    const RemoteKey::Value& value = DVR::KEYS[I].defaultValue;
    if constexpr (std::is_same_v<RemoteValueType<I>, std::string>) {
      return std::string(std::get<std::string_view>(value));
    } else {
      return std::get<RemoteValueType<I>>(value);
    }
  }

  /// Every key at its default.
  RemoteValueTable() : values(Defaults(std::make_index_sequence<DVR::KEYS.size()>{})) {}

  template <std::size_t I>
  const RemoteValueType<I>& Get() const {
    return std::get<I>(values);
  }

  decltype(TupleOf(std::make_index_sequence<DVR::KEYS.size()>{})) values;

 private:
  template <std::size_t... I>
  static decltype(values) Defaults(std::index_sequence<I...>) {
    return {Default<I>()...};
  }
};

template <RemoteKeyName NAME>
auto DVR::Get() {
  constexpr std::size_t INDEX = IndexOf(NAME.View());
  if constexpr (KEYS[INDEX].defaultFromAccount) {
    return AccountValue(KEYS[INDEX].name);
  } else {
    const RemoteValueTable* table = CurrentTable();
    return table ? table->Get<INDEX>() : RemoteValueTable::Default<INDEX>();
  }
}
