/*
 * Answers the game's remote settings by name and has the compiler check the key table behind them.
 * An accessor turns its key name into a table index through Key() while compiling, then passes
 * that index to Read(), which asks the current runtime's client and supplies the row's default.
 * The two app-open ad unit ids go through ReadAccountString() instead, which takes its default
 * from AccountSettings, so the account file has to be loaded before they are asked. No state is
 * kept here beyond the constant table, so a result can change between two calls.
 */
#include "game/app/config/dvr.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "engine/scene/runtime.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/config/account_settings.h"

namespace {

// Runs over the table while compiling, so a row whose default disagrees with its prefix stops the
// build instead of failing at run time. An F_ row therefore needs 1.0 and not 1, which would be
// stored as an int.
constexpr bool EveryPrefixMatchesItsType() {
  return std::ranges::all_of(DVR::KEYS, [](const RemoteKey& key) { return key.PrefixMatchesType(); });
}
static_assert(EveryPrefixMatchesItsType(), "a remote key's default must have the type its prefix names");

// Compares every pair of rows once, since j starts just after i. Key() and Find() both stop at the
// first match, so a second row of the same name could not be reached through either; the quadratic
// cost falls on the compiler alone.
constexpr bool NamesAreUnique() {
  for (std::size_t i = 0; i < DVR::KEYS.size(); ++i) {
    for (std::size_t j = i + 1; j < DVR::KEYS.size(); ++j) {
      if (DVR::KEYS[i].name == DVR::KEYS[j].name) return false;
    }
  }
  return true;
}
static_assert(NamesAreUnique(), "a remote key is listed twice");

/// The table index of a key; a name not in the table does not compile.
consteval std::size_t Key(std::string_view name) {
  // The index follows the row order of KEYS: "S_LEVELS_LIST" gives 0 and "S_WORLDS_LIST" gives 1.
  // Rows can be moved freely, because the indexes are worked out again in each build.
  for (std::size_t i = 0; i < DVR::KEYS.size(); ++i) {
    if (DVR::KEYS[i].name == name) return i;
  }
  // A throw reached during constant evaluation is a compile error, which is how a misspelt name is
  // caught.
  throw std::invalid_argument("not a remote key");
}

// Null when no runtime is current or when the runtime has no client. Callers test the pointer and
// use their fallback in both cases.
const engine::RemoteConfigClient* Client() {
  engine::Runtime* runtime = engine::Runtime::Current();
  return runtime ? runtime->FindService<engine::RemoteConfigClient>() : nullptr;
}

// Maps an accessor's C++ type to the key type it may read. Whatever is not bool, double or int
// counts as String, so Read<float> on an F_ key fails the assertion in Read(): F_ values have to
// be read as double.
template <class T>
constexpr RemoteKeyType TYPE_OF = std::is_same_v<T, bool>     ? RemoteKeyType::Bool
                                  : std::is_same_v<T, double> ? RemoteKeyType::Float
                                  : std::is_same_v<T, int>    ? RemoteKeyType::Int
                                                              : RemoteKeyType::String;

// INDEX is a template parameter and not an argument because the row has to be a constant for the
// static_assert below.
template <class T, std::size_t INDEX>
T Read() {
  static constexpr const RemoteKey& KEY = DVR::KEYS[INDEX];
  // std::get throws when the variant holds another type. Checking the type here, while compiling,
  // keeps the std::get calls below from meeting that case.
  static_assert(KEY.Type() == TYPE_OF<T>, "the accessor's type differs from the key's");
  const engine::RemoteConfigClient* client = Client();
  if constexpr (std::is_same_v<T, bool>) {
    const bool fallback = std::get<bool>(KEY.defaultValue);
    return client ? client->GetBool(KEY.name, fallback) : fallback;
  } else if constexpr (std::is_same_v<T, int>) {
    const int fallback = std::get<int>(KEY.defaultValue);
    return client ? client->GetInt(KEY.name, fallback) : fallback;
  } else if constexpr (std::is_same_v<T, double>) {
    const double fallback = std::get<double>(KEY.defaultValue);
    const double value = client ? client->GetDouble(KEY.name, fallback) : fallback;
    // Written as "fits, else fallback" so that NaN, for which the comparison is false, also gives
    // the default, as do both infinities. For example, 1e39 is above the float limit of about
    // 3.4e38, so F_IS_INTERVAL sent as 1e39 reads as 40.0. The test matters because RemoteConfig
    // casts these values to float, and casting a double outside float's range is undefined
    // behaviour.
    return std::abs(value) <= std::numeric_limits<float>::max() ? value : fallback;
  } else {
    const std::string_view fallback = std::get<std::string_view>(KEY.defaultValue);
    // The fallback is converted by hand because a string_view does not turn into a std::string
    // implicitly.
    return client ? client->GetString(KEY.name, fallback) : std::string(fallback);
  }
}

// Ad units are account settings: their built-in default is the account file's value.
template <std::size_t INDEX>
std::string ReadAccountString() {
  static constexpr const RemoteKey& KEY = DVR::KEYS[INDEX];
  engine::Runtime* runtime = engine::Runtime::Current();
  // Account settings belong to a runtime, so without one there is no default to look up and the
  // result is empty.
  if (!runtime) return std::string();
  // The account file is searched by the full key name, prefix included, such as
  // "S_APP_OPEN_AD_ID_IOS". The row's own default in KEYS is not used on this path.
  const std::string fallback = AccountSettings::Of(*runtime).Get(KEY.name);
  const engine::RemoteConfigClient* client = Client();
  return client ? client->GetString(KEY.name, fallback) : fallback;
}

}  // namespace

// The run-time counterpart of Key(), for names known only while running. The match is exact and
// includes the prefix: "F_IS_INTERVAL" is found, "IS_INTERVAL" gives null. The pointer leads into
// the constant table, so it stays valid and must not be freed.
const RemoteKey* DVR::Find(std::string_view name) {
  const auto it = std::ranges::find(KEYS, name, &RemoteKey::name);
  return it == KEYS.end() ? nullptr : &*it;
}

// The accessors from here on name a type and a key, and a wrong type or unknown name does not
// compile. Naming a different key of the same type does compile, so check the string when copying
// a line.
std::string DVR::LEVELS_LIST() { return Read<std::string, Key("S_LEVELS_LIST")>(); }
std::string DVR::WORLDS_LIST() { return Read<std::string, Key("S_WORLDS_LIST")>(); }
bool DVR::USE_LEVELS_VARIANTS() { return Read<bool, Key("B_USE_LEVELS_VARIANTS")>(); }
std::string DVR::LEVELS_VARIANTS() { return Read<std::string, Key("S_LEVELS_VARIANTS")>(); }
bool DVR::USE_SHORTER_LEVELS() { return Read<bool, Key("B_USE_SHORTER_LEVELS")>(); }
bool DVR::USE_JUMP_SEGMENTS() { return Read<bool, Key("B_USE_JUMP_SEGMENTS")>(); }
bool DVR::USE_DOORS() { return Read<bool, Key("B_USE_DOORS")>(); }
bool DVR::COLORED_DOORS() { return Read<bool, Key("B_COLORED_DOORS")>(); }
bool DVR::MORE_STOCKS() { return Read<bool, Key("B_MORE_STOCKS")>(); }
bool DVR::USE_UPDATE_THREE_STOCKS() { return Read<bool, Key("B_USE_UPDATE_THREE_STOCKS")>(); }
// Int keys are passed on without a range check, so callers have to cope with negative or
// unexpected numbers.
int DVR::CHOICE_SETTING() { return Read<int, Key("I_CHOICE_SETTING")>(); }
bool DVR::USE_FOG() { return Read<bool, Key("B_USE_FOG")>(); }
bool DVR::CLOSE_CAM() { return Read<bool, Key("B_CLOSE_CAM")>(); }
double DVR::BASE_SPEED_MULTIPLIER() { return Read<double, Key("F_BASE_SPEED_MULTIPLIER")>(); }
double DVR::CONTROLS_SENSITIVITY_MULTIPLIER() { return Read<double, Key("F_CONTROLS_SENSITIVITY_MULTIPLIER")>(); }
bool DVR::HOLD_TO_RUN() { return Read<bool, Key("B_HOLD_TO_RUN")>(); }
bool DVR::LOSE_IF_BANKRUPT() { return Read<bool, Key("B_LOSE_IF_BANKRUPT")>(); }
double DVR::MONEY_PILE_MULTIPLIER() { return Read<double, Key("F_MONEY_PILE_MULTIPLIER")>(); }
bool DVR::USE_FOUR_EOL_STAIRS() { return Read<bool, Key("B_USE_FOUR_EOL_STAIRS")>(); }
double DVR::BROKE_TO_RICH_MULTIPLIER() { return Read<double, Key("F_BROKE_TO_RICH_MULTIPLIER")>(); }
int DVR::RV_PILE_FIRST_LEVEL() { return Read<int, Key("I_RV_PILE_FIRST_LEVEL")>(); }
bool DVR::RV_PILE_SIGN_TEXT() { return Read<bool, Key("B_RV_PILE_SIGN_TEXT")>(); }
bool DVR::START_WITH_FEMALE() { return Read<bool, Key("B_START_WITH_FEMALE")>(); }
bool DVR::FLUFFY_MONEY() { return Read<bool, Key("B_FLUFFY_MONEY")>(); }
bool DVR::BRIGHT_BOARD() { return Read<bool, Key("B_BRIGHT_BOARD")>(); }
// This and FIRST_LEVELS_IS_INTERVAL are read independently; choosing between them is left to the
// caller.
double DVR::IS_INTERVAL() { return Read<double, Key("F_IS_INTERVAL")>(); }
bool DVR::FIRST_LEVELS_SPECIFIC_IS_INTERVAL() { return Read<bool, Key("B_FIRST_LEVELS_SPECIFIC_IS_INTERVAL")>(); }
double DVR::FIRST_LEVELS_IS_INTERVAL() { return Read<double, Key("F_FIRST_LEVELS_IS_INTERVAL")>(); }
int DVR::IS_MIN_LEVEL() { return Read<int, Key("I_IS_MIN_LEVEL")>(); }
bool DVR::IS_INGAME() { return Read<bool, Key("B_IS_INGAME")>(); }
bool DVR::INTERSTITIAL_AFTER_GATE() { return Read<bool, Key("B_INTERSTITIAL_AFTER_GATE")>(); }
int DVR::INTERSTITIAL_AFTER_GATE_NUMBER() { return Read<int, Key("I_INTERSTITIAL_AFTER_GATE_NUMBER")>(); }
bool DVR::INTERSTITIAL_ON_FINISH_LINE() { return Read<bool, Key("B_INTERSTITIAL_ON_FINISH_LINE")>(); }
bool DVR::IS_ENDLEVEL() { return Read<bool, Key("B_IS_ENDLEVEL")>(); }
bool DVR::IS_GAMEOVER() { return Read<bool, Key("B_IS_GAMEOVER")>(); }
bool DVR::INTERSTITIAL_BEFORE_MAIN_MENU() { return Read<bool, Key("B_INTERSTITIAL_BEFORE_MAIN_MENU")>(); }
bool DVR::BANNER_SCREEN_TOP() { return Read<bool, Key("B_BANNER_SCREEN_TOP")>(); }
bool DVR::INGAME_ADS() { return Read<bool, Key("B_INGAME_ADS")>(); }
bool DVR::SHOW_LEADERBOARD() { return Read<bool, Key("B_SHOW_LEADERBOARD")>(); }
int DVR::FIRST_BONUS_LEVEL() { return Read<int, Key("I_FIRST_BONUS_LEVEL")>(); }
int DVR::BONUS_LEVEL_FREQUENCY() { return Read<int, Key("I_BONUS_LEVEL_FREQUENCY")>(); }
int DVR::DAILY_BONUS() { return Read<int, Key("I_DAILY_BONUS")>(); }
int DVR::GIFT_SETTING() { return Read<int, Key("I_GIFT_SETTING")>(); }
double DVR::ITEM_PRICE_MULTIPLIER() { return Read<double, Key("F_ITEM_PRICE_MULTIPLIER")>(); }
bool DVR::EXPENSIVE_ITEMS_FOR_RVS() { return Read<bool, Key("B_EXPENSIVE_ITEMS_FOR_RVS")>(); }
bool DVR::ITEM_RV_ON_METASCREEN() { return Read<bool, Key("B_ITEM_RV_ON_METASCREEN")>(); }
bool DVR::ISLAND_UNLOCK_RV() { return Read<bool, Key("B_ISLAND_UNLOCK_RV")>(); }
bool DVR::SKIN_SHOP_RV() { return Read<bool, Key("B_SKIN_SHOP_RV")>(); }
bool DVR::USE_CITY_BUILDER() { return Read<bool, Key("B_USE_CITY_BUILDER")>(); }
int DVR::CITY_BUILDER_MIN_LEVEL() { return Read<int, Key("I_CITY_BUILDER_MIN_LEVEL")>(); }
int DVR::CITY_BUILDER_ECONOMY() { return Read<int, Key("I_CITY_BUILDER_ECONOMY")>(); }
bool DVR::USE_UI_VARIANT() { return Read<bool, Key("B_USE_UI_VARIANT")>(); }
int DVR::SFX_VARIANT() { return Read<int, Key("I_SFX_VARIANT")>(); }
bool DVR::SFX() { return Read<bool, Key("B_SFX")>(); }
bool DVR::MUSIC() { return Read<bool, Key("B_MUSIC")>(); }
int DVR::ADAPTIVE_MIN_FPS() { return Read<int, Key("I_ADAPTIVE_MIN_FPS")>(); }
bool DVR::AI_BACKGROUND_MUSIC() { return Read<bool, Key("B_AI_BACKGROUND_MUSIC")>(); }
// The built-in "none" is returned as ordinary text, so the caller has to recognise it.
std::string DVR::AI_BACKGROUND_MUSIC_IDLE() { return Read<std::string, Key("S_AI_BACKGROUND_MUSIC_IDLE")>(); }
std::string DVR::AI_BACKGROUND_MUSIC_GAMEPLAY() { return Read<std::string, Key("S_AI_BACKGROUND_MUSIC_GAMEPLAY")>(); }
std::string DVR::AI_BACKGROUND_MUSIC_WIN_EOL() { return Read<std::string, Key("S_AI_BACKGROUND_MUSIC_WIN_EOL")>(); }
std::string DVR::AI_BACKGROUND_MUSIC_LOSE_EOL() { return Read<std::string, Key("S_AI_BACKGROUND_MUSIC_LOSE_EOL")>(); }
bool DVR::APP_OPEN_ADS_ENABLED() { return Read<bool, Key("B_APP_OPEN_ADS_ENABLED")>(); }
bool DVR::APP_OPEN_ADS_EVERYTIME_ENABLED() { return Read<bool, Key("B_APP_OPEN_ADS_EVERYTIME_ENABLED")>(); }
int DVR::APP_OPEN_ADS_LOAD_TIMEOUT() {
  // A remote 40 becomes 15 and -3 becomes 0, while the built-in 6 passes unchanged. The clamp
  // comes after Read(), so it also covers the default.
  return std::clamp(Read<int, Key("I_APP_OPEN_ADS_LOAD_TIMEOUT")>(), 0, MAX_APP_OPEN_ADS_LOAD_TIMEOUT);
}
// Returned as read, without the clamp that the load timeout gets.
int DVR::APP_OPEN_ADS_COOLDOWN() { return Read<int, Key("I_APP_OPEN_ADS_COOLDOWN")>(); }
// Both platforms' ids can be read on any platform; the caller picks the one it needs.
std::string DVR::APP_OPEN_AD_ID_ANDROID() { return ReadAccountString<Key("S_APP_OPEN_AD_ID_ANDROID")>(); }
std::string DVR::APP_OPEN_AD_ID_IOS() { return ReadAccountString<Key("S_APP_OPEN_AD_ID_IOS")>(); }
bool DVR::ENABLE_GDPR() { return Read<bool, Key("B_ENABLE_GDPR")>(); }
bool DVR::ENABLE_IDFA() { return Read<bool, Key("B_ENABLE_IDFA")>(); }
int DVR::AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_CADENCE() {
  return Read<int, Key("I_AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_CADENCE")>();
}
bool DVR::AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_ENABLED() {
  return Read<bool, Key("B_AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_ENABLED")>();
}
// The double branch of Read() applies here too: a threshold that is NaN or too large for a float
// reads as 0.0.
double DVR::AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_VALUE_THRESHOLD() {
  return Read<double, Key("F_AF_AD_VIEW_REWARDED_VIDEO_TRIGGER_VALUE_THRESHOLD")>();
}
int DVR::AF_AD_VIEW_INTERSTITIAL_TRIGGER_CADENCE() {
  return Read<int, Key("I_AF_AD_VIEW_INTERSTITIAL_TRIGGER_CADENCE")>();
}
bool DVR::AF_AD_VIEW_INTERSTITIAL_TRIGGER_ENABLED() {
  return Read<bool, Key("B_AF_AD_VIEW_INTERSTITIAL_TRIGGER_ENABLED")>();
}
double DVR::AF_AD_VIEW_INTERSTITIAL_TRIGGER_VALUE_THRESHOLD() {
  return Read<double, Key("F_AF_AD_VIEW_INTERSTITIAL_TRIGGER_VALUE_THRESHOLD")>();
}
int DVR::AF_AD_VIEW_BANNER_TRIGGER_CADENCE() { return Read<int, Key("I_AF_AD_VIEW_BANNER_TRIGGER_CADENCE")>(); }
bool DVR::AF_AD_VIEW_BANNER_TRIGGER_ENABLED() { return Read<bool, Key("B_AF_AD_VIEW_BANNER_TRIGGER_ENABLED")>(); }
double DVR::AF_AD_VIEW_BANNER_TRIGGER_VALUE_THRESHOLD() {
  return Read<double, Key("F_AF_AD_VIEW_BANNER_TRIGGER_VALUE_THRESHOLD")>();
}
