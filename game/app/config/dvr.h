#pragma once
// DVR: every remote key of the game in one table, and one read-only accessor
// per key, named like the key without its type prefix (IS_INTERVAL reads
// "F_IS_INTERVAL").
//
// An accessor asks the RemoteConfigClient of Runtime::Current() for the key,
// giving the key's built-in default; without a runtime or a client it answers
// with the default. What the client does with a missing or mistyped value is
// its rule (engine/sdk/remote_config_client.h). Two more rules hold here:
// - an F_ value that does not fit a 32-bit float reads as the default, since
//   the game narrows every F_ value to 32 bits;
// - APP_OPEN_ADS_LOAD_TIMEOUT is clamped to 0 .. MAX_APP_OPEN_ADS_LOAD_TIMEOUT
//   seconds, so a remote value cannot keep the loading screen up for long.
// Nothing is cached: each call reads the client anew.

#include <array>
#include <string>
#include <string_view>

#include "game/app/config/remote_key.h"

class DVR {
 public:
  static constexpr int MAX_APP_OPEN_ADS_LOAD_TIMEOUT = 15;

  static constexpr auto KEYS = [] {
    using namespace std::string_view_literals;
    return std::to_array<RemoteKey>({
        // Run and level settings.
        {"S_LEVELS_LIST", "default"sv},
        {"S_WORLDS_LIST", "default"sv},
        {"B_USE_LEVELS_VARIANTS", true},
        {"S_LEVELS_VARIANTS",
         "6,7,9,10,12,13,16,17,18,20,21,23,29,33,35,36,38,42,44,46,49,50,61,63,65,67,68,69,70,73"sv},
        {"B_USE_SHORTER_LEVELS", false},
        {"B_USE_JUMP_SEGMENTS", false},
        {"B_USE_DOORS", true},
        {"B_COLORED_DOORS", false},
        {"B_MORE_STOCKS", true},
        {"B_USE_UPDATE_THREE_STOCKS", false},
        {"I_CHOICE_SETTING", 0},
        {"B_USE_FOG", false},
        {"B_CLOSE_CAM", false},
        {"F_BASE_SPEED_MULTIPLIER", 0.95},
        {"F_CONTROLS_SENSITIVITY_MULTIPLIER", 1.0},
        {"B_HOLD_TO_RUN", false},
        {"B_LOSE_IF_BANKRUPT", true},
        {"F_MONEY_PILE_MULTIPLIER", 1.0},
        {"B_USE_FOUR_EOL_STAIRS", false},
        {"F_BROKE_TO_RICH_MULTIPLIER", 1.0},
        {"I_RV_PILE_FIRST_LEVEL", 4},
        {"B_RV_PILE_SIGN_TEXT", false},
        {"B_START_WITH_FEMALE", false},
        {"B_FLUFFY_MONEY", false},
        {"B_BRIGHT_BOARD", false},
        // Ads.
        {"F_IS_INTERVAL", 40.0},
        {"B_FIRST_LEVELS_SPECIFIC_IS_INTERVAL", false},
        {"F_FIRST_LEVELS_IS_INTERVAL", 40.0},
        {"I_IS_MIN_LEVEL", 2},
        {"B_IS_INGAME", false},
        {"B_INTERSTITIAL_AFTER_GATE", false},
        {"I_INTERSTITIAL_AFTER_GATE_NUMBER", 2},
        {"B_INTERSTITIAL_ON_FINISH_LINE", false},
        {"B_IS_ENDLEVEL", true},
        {"B_IS_GAMEOVER", false},
        {"B_INTERSTITIAL_BEFORE_MAIN_MENU", true},
        {"B_BANNER_SCREEN_TOP", false},
        {"B_INGAME_ADS", false},
        // Meta-game and economy.
        {"B_SHOW_LEADERBOARD", true},
        {"I_FIRST_BONUS_LEVEL", 5},
        {"I_BONUS_LEVEL_FREQUENCY", 5},
        {"I_DAILY_BONUS", 0},
        {"I_GIFT_SETTING", 0},
        {"F_ITEM_PRICE_MULTIPLIER", 1.0},
        {"B_EXPENSIVE_ITEMS_FOR_RVS", true},
        {"B_ITEM_RV_ON_METASCREEN", true},
        {"B_ISLAND_UNLOCK_RV", false},
        {"B_SKIN_SHOP_RV", false},
        {"B_USE_CITY_BUILDER", false},
        {"I_CITY_BUILDER_MIN_LEVEL", 6},
        {"I_CITY_BUILDER_ECONOMY", 2},
        // Presentation.
        {"B_USE_UI_VARIANT", false},
        {"I_SFX_VARIANT", 1},
        {"B_SFX", true},
        {"B_MUSIC", false},
        {"I_ADAPTIVE_MIN_FPS", 28},
        // Read through DVR only.
        {"B_AI_BACKGROUND_MUSIC", true},
        {"S_AI_BACKGROUND_MUSIC_IDLE", "none"sv},
        {"S_AI_BACKGROUND_MUSIC_GAMEPLAY", "none"sv},
        {"S_AI_BACKGROUND_MUSIC_WIN_EOL", "none"sv},
        {"S_AI_BACKGROUND_MUSIC_LOSE_EOL", "none"sv},
        {"B_APP_OPEN_ADS_ENABLED", false},
        {"B_APP_OPEN_ADS_EVERYTIME_ENABLED", false},
        {"I_APP_OPEN_ADS_LOAD_TIMEOUT", 6},
        {"I_APP_OPEN_ADS_COOLDOWN", 0},
        {"S_APP_OPEN_AD_ID_ANDROID", ""sv},  // defaults come from the account settings
        {"S_APP_OPEN_AD_ID_IOS", ""sv},
        {"B_ENABLE_GDPR", false},
        {"B_ENABLE_IDFA", true},
        // Read by the publisher SDK itself.
        {"I_AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_CADENCE", 10},
        {"B_AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_ENABLED", true},
        {"F_AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_VALUE_THRESHOLD", 0.0},
        {"I_AF_AD_VIEW_INTERSTITIAL_TRIGGER_CADENCE", 1},
        {"B_AF_AD_VIEW_INTERSTITIAL_TRIGGER_ENABLED", false},
        {"F_AF_AD_VIEW_INTERSTITIAL_TRIGGER_VALUE_THRESHOLD", 0.0},
        {"I_AF_AD_VIEW_BANNER_TRIGGER_CADENCE", 1},
        {"B_AF_AD_VIEW_BANNER_TRIGGER_ENABLED", false},
        {"F_AF_AD_VIEW_BANNER_TRIGGER_VALUE_THRESHOLD", 0.0},
    });
  }();

  /// The key of that name; none when the game has no such key.
  static const RemoteKey* Find(std::string_view name);

  // Run and level settings.
  static std::string LEVELS_LIST();
  static std::string WORLDS_LIST();
  static bool USE_LEVELS_VARIANTS();
  static std::string LEVELS_VARIANTS();
  static bool USE_SHORTER_LEVELS();
  static bool USE_JUMP_SEGMENTS();
  static bool USE_DOORS();
  static bool COLORED_DOORS();
  static bool MORE_STOCKS();
  static bool USE_UPDATE_THREE_STOCKS();
  static int CHOICE_SETTING();
  static bool USE_FOG();
  static bool CLOSE_CAM();
  static double BASE_SPEED_MULTIPLIER();
  static double CONTROLS_SENSITIVITY_MULTIPLIER();
  static bool HOLD_TO_RUN();
  static bool LOSE_IF_BANKRUPT();
  static double MONEY_PILE_MULTIPLIER();
  static bool USE_FOUR_EOL_STAIRS();
  static double BROKE_TO_RICH_MULTIPLIER();
  static int RV_PILE_FIRST_LEVEL();
  static bool RV_PILE_SIGN_TEXT();
  static bool START_WITH_FEMALE();
  static bool FLUFFY_MONEY();
  static bool BRIGHT_BOARD();

  // Ads.
  static double IS_INTERVAL();
  static bool FIRST_LEVELS_SPECIFIC_IS_INTERVAL();
  static double FIRST_LEVELS_IS_INTERVAL();
  static int IS_MIN_LEVEL();
  static bool IS_INGAME();
  static bool INTERSTITIAL_AFTER_GATE();
  static int INTERSTITIAL_AFTER_GATE_NUMBER();
  static bool INTERSTITIAL_ON_FINISH_LINE();
  static bool IS_ENDLEVEL();
  static bool IS_GAMEOVER();
  static bool INTERSTITIAL_BEFORE_MAIN_MENU();
  static bool BANNER_SCREEN_TOP();
  static bool INGAME_ADS();

  // Meta-game and economy.
  static bool SHOW_LEADERBOARD();
  static int FIRST_BONUS_LEVEL();
  static int BONUS_LEVEL_FREQUENCY();
  static int DAILY_BONUS();
  static int GIFT_SETTING();
  static double ITEM_PRICE_MULTIPLIER();
  static bool EXPENSIVE_ITEMS_FOR_RVS();
  static bool ITEM_RV_ON_METASCREEN();
  static bool ISLAND_UNLOCK_RV();
  static bool SKIN_SHOP_RV();
  static bool USE_CITY_BUILDER();
  static int CITY_BUILDER_MIN_LEVEL();
  static int CITY_BUILDER_ECONOMY();

  // Presentation.
  static bool USE_UI_VARIANT();
  static int SFX_VARIANT();
  static bool SFX();
  static bool MUSIC();
  static int ADAPTIVE_MIN_FPS();

  // Read through DVR only.
  static bool AI_BACKGROUND_MUSIC();
  static std::string AI_BACKGROUND_MUSIC_IDLE();
  static std::string AI_BACKGROUND_MUSIC_GAMEPLAY();
  static std::string AI_BACKGROUND_MUSIC_WIN_EOL();
  static std::string AI_BACKGROUND_MUSIC_LOSE_EOL();
  static bool APP_OPEN_ADS_ENABLED();
  static bool APP_OPEN_ADS_EVERYTIME_ENABLED();
  /// Seconds, clamped to 0 .. MAX_APP_OPEN_ADS_LOAD_TIMEOUT.
  static int APP_OPEN_ADS_LOAD_TIMEOUT();
  static int APP_OPEN_ADS_COOLDOWN();
  static std::string APP_OPEN_AD_ID_ANDROID();
  static std::string APP_OPEN_AD_ID_IOS();
  static bool ENABLE_GDPR();
  static bool ENABLE_IDFA();

  // Read by the publisher SDK itself.
  static int AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_CADENCE();
  static bool AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_ENABLED();
  static double AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_VALUE_THRESHOLD();
  static int AF_AD_VIEW_INTERSTITIAL_TRIGGER_CADENCE();
  static bool AF_AD_VIEW_INTERSTITIAL_TRIGGER_ENABLED();
  static double AF_AD_VIEW_INTERSTITIAL_TRIGGER_VALUE_THRESHOLD();
  static int AF_AD_VIEW_BANNER_TRIGGER_CADENCE();
  static bool AF_AD_VIEW_BANNER_TRIGGER_ENABLED();
  static double AF_AD_VIEW_BANNER_TRIGGER_VALUE_THRESHOLD();
};
