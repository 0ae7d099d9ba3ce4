#pragma once
// RemoteConfig: the remote settings as the game reads them (Main holds the
// asset; the city-builder prices reach it through Instance()).
//
// A property reads, at every call (nothing is cached):
// 1. in a development run with the property's override flag set, the asset's
//    own serialized value;
// 2. otherwise the DVR value of its key (F_ values narrowed to 32 bits).
// LevelsList, WorldsList and LevelsVariants are then lower-cased (ASCII) and
// trimmed of white space at both ends. Outside development runs three
// properties are fixed whatever the remote says: UseShorterLevels and
// UseFourStepsForGoal read false and MoneyPileMultiplier 1.
//
// A development run is a build with developer tools (MONEYRUN_DEV_TOOLS) whose
// asset opts in with `developmentRun`; on other builds the flag is ignored, so
// the authored override values cannot leak into a release.

#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

class RemoteConfig final : public engine::Asset {
 public:
#ifdef MONEYRUN_DEV_TOOLS
  static constexpr bool DEVELOPMENT_BUILD = true;
#else
  static constexpr bool DEVELOPMENT_BUILD = false;
#endif

  static void Describe(engine::TypeBuilder<RemoteConfig>& t);

  /// The asset most recently loaded into the current runtime (or handed OnLoaded
  /// by code); none before that or once it is freed. Use it at once, do not keep it.
  static RemoteConfig* Instance();
  /// Instance(), or, when none is loaded, a shared asset holding nothing of its
  /// own, so that every property reads its key's default.
  static const RemoteConfig& InstanceOrDefaults();
  /// Makes this asset the Instance of the current runtime.
  void OnLoaded() override;

  bool IsDevelopmentRun() const { return DEVELOPMENT_BUILD && developmentRun; }

  // Run and level settings.
  std::string LevelsList() const;  // lower-cased and trimmed
  std::string WorldsList() const;  // lower-cased and trimmed
  bool UseLevelsVariants() const;
  std::string LevelsVariants() const;  // lower-cased and trimmed
  bool UseShorterLevels() const;       // fixed outside development runs
  bool UseJumpSegments() const;
  bool UseDoors() const;
  bool UseColoredDoors() const;
  bool MoreStocks() const;
  bool Update3Stocks() const;
  int ChoiceSetting() const;
  bool UseFog() const;
  bool UseCloserCamera() const;
  float BaseSpeedMultiplier() const;
  float ControlsSensitivityMultiplier() const;
  bool HoldToRun() const;
  bool LoseIfBankrupt() const;
  float MoneyPileMultiplier() const;  // fixed outside development runs
  bool UseFourStepsForGoal() const;   // fixed outside development runs
  float BrokeToRichMultiplier() const;
  int RvPileFirstLevel() const;
  bool RvPileSignText() const;
  bool StartWithFemale() const;
  bool FluffyMoney() const;
  bool BrightBoard() const;

  // Ads.
  float InterstitialInterval() const;
  bool SpecificInterstitialIntervalForFirstLevels() const;
  float FirstLevelsInterstitialInterval() const;
  int InterstitialMinLevel() const;
  bool InterstitialInGame() const;
  bool InterstitialAfterGate() const;
  int InterstitialAfterGateNumber() const;
  bool InterstitialOnFinishLine() const;
  bool InterstitialEndLevel() const;
  bool InterstitialGameOver() const;
  bool InterstitialBeforeMainMenu() const;
  bool BannerScreenTop() const;
  bool InGameAds() const;

  // Meta-game and economy.
  bool ShowLeaderboard() const;
  int FirstBonusLevel() const;
  int BonusLevelFrequency() const;
  int DailyBonusSetting() const;
  int GiftSetting() const;
  float ItemPriceMultiplier() const;
  bool ExpensiveItemsForRvs() const;
  bool ItemRvOnMetaScreen() const;
  bool UseIslandUnlockRv() const;
  bool UseSkinShopRv() const;
  bool UseCityBuilder() const;
  int CityBuilderMinLevel() const;
  int CityBuilderEconomy() const;

  // Presentation.
  bool UseUIVariant() const;
  int SfxVariant() const;
  bool UseSfx() const;
  bool UseMusic() const;
  int AdaptiveMinFps() const;

  // Derived switches. The daily gift and idle earnings exclude each other.
  bool UseDailyBonus() const { return DailyBonusSetting() > 0; }
  bool DailyBonusIsFree() const { return DailyBonusSetting() > 1; }
  bool UseIdleEarnings() const { return DailyBonusSetting() <= 0; }
  bool UseChoices() const { return ChoiceSetting() > 0; }
  bool UseLifestyleChoices() const;  // ChoiceSetting 1, or 3 and above
  bool UseInvestChoices() const { return ChoiceSetting() > 1; }

  // Serialized fields. They matter only in development runs.
  bool developmentRun = false;  // honour the override flags (builds with developer tools only)

  // Run and level settings.
  bool overrideLevelsList = false;
  std::string levelsList = "default";
  bool overrideWorldsList = false;
  std::string worldsList = "default";
  bool overrideUseLevelsVariants = false;
  bool useLevelsVariants = false;
  bool overrideLevelsVariants = false;
  std::string levelsVariants = "6,7,9,10,12,13,16,17,18,20,21,23,29,33,35,36,38,42,44,46,49,50,61,63,65,67,68,69,70,73";
  bool overrideUseShorterLevels = false;
  bool useShorterLevels = false;
  bool overrideUseJumpSegments = false;
  bool useJumpSegments = false;
  bool overrideUseDoors = false;
  bool useDoors = true;
  bool overrideUseColoredDoors = false;
  bool useColoredDoors = true;
  bool overrideMoreStocks = false;
  bool moreStocks = false;
  bool overrideUpdate3Stocks = false;
  bool update3Stocks = false;
  bool overrideChoiceSetting = false;
  int choiceSetting = 0;
  bool overrideUseFog = false;
  bool useFog = false;
  bool overrideUseCloserCamera = false;
  bool useCloserCamera = false;
  bool overrideBaseSpeedMultiplier = false;
  float baseSpeedMultiplier = 1.0f;
  bool overrideControlsSensitivityMultiplier = false;
  float controlsSensitivityMultiplier = 1.0f;
  bool overrideHoldToRun = false;
  bool holdToRun = false;
  bool overrideLoseIfBankrupt = false;
  bool loseIfBankrupt = true;
  bool overrideMoneyPileMultiplier = false;
  float moneyPileMultiplier = 1.0f;
  bool overrideUseFourStepsForGoal = false;
  bool useFourStepsForGoal = false;
  bool overrideBr = false;
  float brokeToRichMultiplier = 0.0f;
  bool overrideRvPileFirstLevel = false;
  int rvPileFirstLevel = 3;
  bool overrideRvPileSignText = false;
  bool rvPileSignText = false;
  bool overrideStartWithFemale = false;
  bool startWithFemale = false;
  bool overrideFluffyMoney = false;
  bool fluffyMoney = false;
  bool overrideBrightBoard = false;
  bool brightBoard = false;

  // Ads.
  bool overrideIsInterval = false;
  float interstitialInterval = 20.0f;
  bool overrideSpecificInterstitialIntervalForFirstLevels = false;
  bool specificInterstitialIntervalForFirstLevels = false;
  bool overrideFirstLevelsInterstitialInterval = false;
  float firstLevelsInterstitialInterval = 20.0f;
  bool overrideInterstitialMinLevel = false;
  int interstitialMinLevel = 2;
  bool overrideInterstitialInGame = false;
  bool interstitialInGame = false;
  bool overrideInterstitialAfterGate = false;
  bool interstitialAfterGate = false;
  bool overrideInterstitialAfterGateNumber = false;
  int interstitialAfterGateNumber = 2;
  bool overrideInterstitialOnFinishLine = false;
  bool interstitialOnFinishLine = false;
  bool overrideInterstitialEndLevel = false;
  bool interstitialEndLevel = true;
  bool overrideInterstitialGameOver = false;
  bool interstitialGameOver = false;
  bool overrideInterstitialBeforeMainMenu = false;
  bool interstitialBeforeMainMenu = false;
  bool overrideBannerScreenTop = false;
  bool bannerScreenTop = false;
  bool overrideInGameAds = false;
  bool inGameAds = false;

  // Meta-game and economy.
  bool overrideShowLeaderboard = false;
  bool showLeaderboard = false;
  bool overrideFirstBonusLevel = false;
  int firstBonusLevel = 5;
  bool overrideBonusLevelFrequency = false;
  int bonusLevelFrequency = 5;
  bool overrideDailyBonus = false;
  int dailyBonus = 0;
  bool overrideGiftSetting = false;
  int giftSetting = 0;
  bool overrideItemPriceMultiplier = false;
  float itemPriceMultiplier = 1.0f;
  bool overrideExpensiveItemsForRvs = false;
  bool expensiveItemsForRvs = false;
  bool overrideItemRvOnMetaScreen = false;
  bool itemRvOnMetaScreen = true;
  bool overrideUseIslandUnlockRv = false;
  bool useIslandUnlockRv = false;
  bool overrideUseSkinShopRv = false;
  bool useSkinShopRv = false;
  bool overrideUseCityBuilder = false;
  bool useCityBuilder = false;
  bool overrideCityBuilderMinLevel = false;
  int cityBuilderMinLevel = 6;
  bool overrideCityBuilderEconomy = false;
  int cityBuilderEconomy = 1;

  // Presentation.
  bool overrideUseUIVariant = false;
  bool useUIVariant = false;
  bool overrideSfxVariant = false;
  int sfxVariant = 1;
  bool overrideUseSfx = false;
  bool useSfx = false;
  bool overrideUseMusic = false;
  bool useMusic = false;
  bool overrideAdaptiveMinFps = false;
  int adaptiveMinFps = 28;

 private:
  template <class T, class Remote>
  T Choose(bool overrideFlag, const T& serialized, Remote (*remote)()) const;
};
