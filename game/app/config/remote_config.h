#pragma once
// RemoteConfig: the remote settings as the game reads them (Main holds the
// asset; the city-builder prices reach it through Instance()).
//
// A property reads:
// 1. in a development run with the key's override flag set, the asset's own
//    serialized value;
// 2. otherwise the key's checked remote value (RemoteValues: F_ values
//    narrowed to 32 bits, numbers outside their range read as the default).
// LevelsList, WorldsList and LevelsVariants are then lower-cased (ASCII) and
// trimmed of white space at both ends. Outside development runs three
// properties are fixed whatever the remote says: UseShorterLevels and
// UseFourStepsForGoal read false and MoneyPileMultiplier 1.
//
// A read costs an index into two flat tables, with no look-up: the asset keeps
// the remote table of the runtime it was made in, which RemoteValues renews
// when new values arrive (so a late value applies from the next read). Each
// property names its key in DVR::KEYS, the one record that holds the key's
// default, range and serialized pair; a misspelt key or a property whose type
// differs from its key's does not build.
//
// A development run is a build with developer tools (MONEYRUN_DEV_TOOLS) whose
// asset opts in with `developmentRun`; on other builds the flag is ignored, so
// the authored override values cannot leak into a release.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "engine/scene/runtime.h"
#include "game/app/config/dvr.h"

/// The type the settings asset keeps key I's own value in: F_ values as 32-bit floats.
template <std::size_t I>
using RemoteAssetType = std::conditional_t<std::is_same_v<RemoteValueType<I>, double>, float, RemoteValueType<I>>;

class RemoteConfig final : public engine::Asset {
 public:
#ifdef MONEYRUN_DEV_TOOLS
  static constexpr bool DEVELOPMENT_BUILD = true;
#else
  static constexpr bool DEVELOPMENT_BUILD = false;
#endif

  static void Describe(engine::TypeBuilder<RemoteConfig>& t);

  /// Reads the remote values of Runtime::Current(); without a runtime, the defaults.
  RemoteConfig();
  /// Reads the remote values of that runtime.
  explicit RemoteConfig(engine::Runtime& runtime);

  /// The asset most recently loaded into the current runtime (or handed OnLoaded
  /// by code); none before that or once it is freed. Use it at once, do not keep it.
  static RemoteConfig* Instance();
  /// What the runtime's code reads: the asset most recently loaded into it or,
  /// with none loaded, the runtime's own asset without overrides, so that every
  /// property reads the remote value. A look-up: code that reads often takes it
  /// once (at Awake or Init) and keeps it.
  static const RemoteConfig& Of(engine::Runtime& runtime);
  /// Makes this asset the Instance of the current runtime.
  void OnLoaded() override;

  bool IsDevelopmentRun() const { return DEVELOPMENT_BUILD && developmentRun; }

  // Run and level settings.
  std::string LevelsList() const { return Normalised(Read<std::string, "S_LEVELS_LIST">()); }
  std::string WorldsList() const { return Normalised(Read<std::string, "S_WORLDS_LIST">()); }
  bool UseLevelsVariants() const { return Read<bool, "B_USE_LEVELS_VARIANTS">(); }
  std::string LevelsVariants() const { return Normalised(Read<std::string, "S_LEVELS_VARIANTS">()); }
  bool UseShorterLevels() const { return IsDevelopmentRun() && Read<bool, "B_USE_SHORTER_LEVELS">(); }
  bool UseJumpSegments() const { return Read<bool, "B_USE_JUMP_SEGMENTS">(); }
  bool UseDoors() const { return Read<bool, "B_USE_DOORS">(); }
  bool UseColoredDoors() const { return Read<bool, "B_COLORED_DOORS">(); }
  bool MoreStocks() const { return Read<bool, "B_MORE_STOCKS">(); }
  bool Update3Stocks() const { return Read<bool, "B_USE_UPDATE_THREE_STOCKS">(); }
  int ChoiceSetting() const { return Read<int, "I_CHOICE_SETTING">(); }
  bool UseFog() const { return Read<bool, "B_USE_FOG">(); }
  bool UseCloserCamera() const { return Read<bool, "B_CLOSE_CAM">(); }
  float BaseSpeedMultiplier() const { return Read<float, "F_BASE_SPEED_MULTIPLIER">(); }
  float ControlsSensitivityMultiplier() const { return Read<float, "F_CONTROLS_SENSITIVITY_MULTIPLIER">(); }
  bool HoldToRun() const { return Read<bool, "B_HOLD_TO_RUN">(); }
  bool LoseIfBankrupt() const { return Read<bool, "B_LOSE_IF_BANKRUPT">(); }
  float MoneyPileMultiplier() const { return IsDevelopmentRun() ? Read<float, "F_MONEY_PILE_MULTIPLIER">() : 1.0f; }
  bool UseFourStepsForGoal() const { return IsDevelopmentRun() && Read<bool, "B_USE_FOUR_EOL_STAIRS">(); }
  float BrokeToRichMultiplier() const { return Read<float, "F_BROKE_TO_RICH_MULTIPLIER">(); }
  int RvPileFirstLevel() const { return Read<int, "I_RV_PILE_FIRST_LEVEL">(); }
  bool RvPileSignText() const { return Read<bool, "B_RV_PILE_SIGN_TEXT">(); }
  bool StartWithFemale() const { return Read<bool, "B_START_WITH_FEMALE">(); }
  bool FluffyMoney() const { return Read<bool, "B_FLUFFY_MONEY">(); }
  bool BrightBoard() const { return Read<bool, "B_BRIGHT_BOARD">(); }

  // Ads.
  float InterstitialInterval() const { return Read<float, "F_IS_INTERVAL">(); }
  bool SpecificInterstitialIntervalForFirstLevels() const {
    return Read<bool, "B_FIRST_LEVELS_SPECIFIC_IS_INTERVAL">();
  }
  float FirstLevelsInterstitialInterval() const { return Read<float, "F_FIRST_LEVELS_IS_INTERVAL">(); }
  int InterstitialMinLevel() const { return Read<int, "I_IS_MIN_LEVEL">(); }
  bool InterstitialInGame() const { return Read<bool, "B_IS_INGAME">(); }
  bool InterstitialAfterGate() const { return Read<bool, "B_INTERSTITIAL_AFTER_GATE">(); }
  int InterstitialAfterGateNumber() const { return Read<int, "I_INTERSTITIAL_AFTER_GATE_NUMBER">(); }
  bool InterstitialOnFinishLine() const { return Read<bool, "B_INTERSTITIAL_ON_FINISH_LINE">(); }
  bool InterstitialEndLevel() const { return Read<bool, "B_IS_ENDLEVEL">(); }
  bool InterstitialGameOver() const { return Read<bool, "B_IS_GAMEOVER">(); }
  bool InterstitialBeforeMainMenu() const { return Read<bool, "B_INTERSTITIAL_BEFORE_MAIN_MENU">(); }
  bool BannerScreenTop() const { return Read<bool, "B_BANNER_SCREEN_TOP">(); }
  bool InGameAds() const { return Read<bool, "B_INGAME_ADS">(); }

  // Meta-game and economy.
  bool ShowLeaderboard() const { return Read<bool, "B_SHOW_LEADERBOARD">(); }
  int FirstBonusLevel() const { return Read<int, "I_FIRST_BONUS_LEVEL">(); }
  int BonusLevelFrequency() const { return Read<int, "I_BONUS_LEVEL_FREQUENCY">(); }
  int DailyBonusSetting() const { return Read<int, "I_DAILY_BONUS">(); }
  int GiftSetting() const { return Read<int, "I_GIFT_SETTING">(); }
  float ItemPriceMultiplier() const { return Read<float, "F_ITEM_PRICE_MULTIPLIER">(); }
  bool ExpensiveItemsForRvs() const { return Read<bool, "B_EXPENSIVE_ITEMS_FOR_RVS">(); }
  bool ItemRvOnMetaScreen() const { return Read<bool, "B_ITEM_RV_ON_METASCREEN">(); }
  bool UseIslandUnlockRv() const { return Read<bool, "B_ISLAND_UNLOCK_RV">(); }
  bool UseSkinShopRv() const { return Read<bool, "B_SKIN_SHOP_RV">(); }
  bool UseCityBuilder() const { return Read<bool, "B_USE_CITY_BUILDER">(); }
  int CityBuilderMinLevel() const { return Read<int, "I_CITY_BUILDER_MIN_LEVEL">(); }
  int CityBuilderEconomy() const { return Read<int, "I_CITY_BUILDER_ECONOMY">(); }

  // Presentation.
  bool UseUIVariant() const { return Read<bool, "B_USE_UI_VARIANT">(); }
  int SfxVariant() const { return Read<int, "I_SFX_VARIANT">(); }
  bool UseSfx() const { return Read<bool, "B_SFX">(); }
  bool UseMusic() const { return Read<bool, "B_MUSIC">(); }
  int AdaptiveMinFps() const { return Read<int, "I_ADAPTIVE_MIN_FPS">(); }

  // Derived switches. The daily gift and idle earnings exclude each other.
  bool UseDailyBonus() const { return DailyBonusSetting() > 0; }
  bool DailyBonusIsFree() const { return DailyBonusSetting() > 1; }
  bool UseIdleEarnings() const { return DailyBonusSetting() <= 0; }
  bool UseChoices() const { return ChoiceSetting() > 0; }
  bool UseLifestyleChoices() const;  // ChoiceSetting 1, or 3 and above
  bool UseInvestChoices() const { return ChoiceSetting() > 1; }

  // ---- Serialized fields. They matter only in development runs. ---------------------
  bool developmentRun = false;  // honour the override flags (builds with developer tools only)

  /// The asset's own value of a key (content: the value field DVR::KEYS names for it).
  template <RemoteKeyName NAME>
  auto& Authored() {
    return std::get<AssetIndex<NAME>()>(authored_);
  }
  template <RemoteKeyName NAME>
  const auto& Authored() const {
    return std::get<AssetIndex<NAME>()>(authored_);
  }
  /// The key's override flag (content: the override field DVR::KEYS names for it).
  template <RemoteKeyName NAME>
  bool& Overridden() {
    return overridden_[AssetIndex<NAME>()];
  }
  template <RemoteKeyName NAME>
  bool Overridden() const {
    return overridden_[AssetIndex<NAME>()];
  }
  /// Sets the asset's own value of a key and raises its override flag.
  template <RemoteKeyName NAME>
  void Override(const RemoteAssetType<DVR::IndexOf(NAME.View())>& value) {
    Authored<NAME>() = value;
    Overridden<NAME>() = true;
  }

 private:
  template <std::size_t... I>
  static auto AuthoredTupleOf(std::index_sequence<I...>) -> std::tuple<RemoteAssetType<I>...>;
  using AuthoredTable = decltype(AuthoredTupleOf(std::make_index_sequence<DVR::KEYS.size()>{}));

  /// The table index of a key the asset has a property for; another key does not build.
  template <RemoteKeyName NAME>
  static consteval std::size_t AssetIndex() {
    constexpr std::size_t INDEX = DVR::IndexOf(NAME.View());
    static_assert(DVR::KEYS[INDEX].HasAssetPair(), "the settings asset has no property for this key");
    return INDEX;
  }

  // Content reaches the serialized pairs through these (Describe).
  template <std::size_t... I>
  static void DescribePairs(engine::TypeBuilder<RemoteConfig>& t, std::index_sequence<I...>);
  template <std::size_t I>
  static void DescribePair(engine::TypeBuilder<RemoteConfig>& t);
  template <std::size_t I>
  static bool& OverrideFlagAt(RemoteConfig& config) {
    return config.overridden_[I];
  }
  template <std::size_t I>
  static RemoteAssetType<I>& AuthoredAt(RemoteConfig& config) {
    return std::get<I>(config.authored_);
  }

  template <class T, RemoteKeyName NAME>
  T Read() const {
    constexpr std::size_t INDEX = AssetIndex<NAME>();
    static_assert(std::is_same_v<T, RemoteAssetType<INDEX>>, "the property's type differs from its key's");
    if (IsDevelopmentRun() && overridden_[INDEX]) return std::get<INDEX>(authored_);
    return static_cast<T>(remote_->Get<INDEX>());
  }

  static std::string Normalised(std::string text);
  static AuthoredTable NewAssetValues();

  std::shared_ptr<const RemoteValueTable> remote_;
  AuthoredTable authored_ = NewAssetValues();
  std::array<bool, DVR::KEYS.size()> overridden_{};
};
