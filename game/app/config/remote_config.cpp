/*
 * Answers the game's settings from one of two sources: the values serialized in a RemoteConfig
 * asset, or the live remote values behind DVR. Loading an asset puts it in a slot owned by the
 * current runtime, where Instance() finds it, and InstanceOrDefaults() covers the time before
 * that. The getters go through Choose(), which lets a serialized value win only in a development
 * run with its override flag set. A few getters add a rule of their own, such as a fixed answer
 * outside development runs or tidying of list text.
 */
#include "game/app/config/remote_config.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "engine/scene/runtime.h"
#include "game/app/config/dvr.h"

namespace {

// Instance() is per runtime, like every other piece of game state.
struct RemoteConfigInstance final : engine::RuntimeService {
  explicit RemoteConfigInstance(engine::Runtime&) {}
  // Written by OnLoaded() and read by Instance(); a later load in the same runtime replaces it.
  engine::Ref<RemoteConfig> asset;
};

// ASCII only, whatever the process locale: the lists hold digits, commas and words like "default".
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// Shifts by the distance between the cases: 'Q' is 81, and 81 - 65 + 97 is 113, 'q'. Bytes outside
// A to Z, including those of UTF-8 sequences, are left alone.
char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Lowers the case and trims both ends, so that remote and hand-typed lists compare alike: "
// Default\n" becomes "default". Blanks inside the text stay, so " 6, 7 " becomes "6, 7".
std::string Normalised(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), LowerCase);
  const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  // base() of the reverse search points just past the last character that is not blank, which is
  // the end the range needs.
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
  // For text that is all blanks, first is the end and last is the beginning. Building a string
  // from that reversed range would be undefined, so the test returns an empty string instead.
  return first < last ? std::string(first, last) : std::string();
}

}  // namespace

// Null without a current runtime, or when no config has been loaded in it. Callers that cannot
// handle null use InstanceOrDefaults().
RemoteConfig* RemoteConfig::Instance() {
  engine::Runtime* runtime = engine::Runtime::Current();
  const RemoteConfigInstance* slot = runtime ? runtime->FindService<RemoteConfigInstance>() : nullptr;
  return slot ? slot->asset.Get() : nullptr;
}

// The fallback object is built on the first call that needs it and then shared by all runtimes.
// Ask again after a load, because a reference to the fallback does not turn into the loaded asset.
// Getters on the fallback still read DVR unless an override applies, so remote values work without
// an asset.
const RemoteConfig& RemoteConfig::InstanceOrDefaults() {
  if (const RemoteConfig* loaded = Instance()) return *loaded;
  static const RemoteConfig defaults;
  return defaults;
}

// The asset loaded last wins. With no current runtime there is no slot to fill, and the load
// leaves Instance() as it was.
void RemoteConfig::OnLoaded() {
  if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Service<RemoteConfigInstance>().asset = this;
}

// T comes from the serialized field and Remote from the DVR accessor. They differ for float
// settings, where DVR returns double.
template <class T, class Remote>
T RemoteConfig::Choose(bool overrideFlag, const T& serialized, Remote (*remote)()) const {
  // Outside a development run the flag is ignored, so an override left set in the asset has no
  // effect there. When the serialized value wins, the remote function is not called at all.
  if (overrideFlag && IsDevelopmentRun()) return serialized;
  // Narrows double to float for the F_ settings. DVR has already replaced values beyond float's
  // range with the default, so the cast is defined.
  return static_cast<T>(remote());
}

// True for 1 and for 3 upwards; false for 0, 2 and negative numbers. The setting is read once into
// a local, so both comparisons see the same value.
bool RemoteConfig::UseLifestyleChoices() const {
  const int setting = ChoiceSetting();
  return setting == 1 || setting > 2;
}

// Normalising after the choice treats the serialized and the remote list alike.
std::string RemoteConfig::LevelsList() const {
  return Normalised(Choose(overrideLevelsList, levelsList, &DVR::LEVELS_LIST));
}
std::string RemoteConfig::WorldsList() const {
  return Normalised(Choose(overrideWorldsList, worldsList, &DVR::WORLDS_LIST));
}
bool RemoteConfig::UseLevelsVariants() const {
  return Choose(overrideUseLevelsVariants, useLevelsVariants, &DVR::USE_LEVELS_VARIANTS);
}
std::string RemoteConfig::LevelsVariants() const {
  return Normalised(Choose(overrideLevelsVariants, levelsVariants, &DVR::LEVELS_VARIANTS));
}
// Outside development runs this is false whatever the remote value, and && skips reading it.
bool RemoteConfig::UseShorterLevels() const {
  return IsDevelopmentRun() && Choose(overrideUseShorterLevels, useShorterLevels, &DVR::USE_SHORTER_LEVELS);
}
bool RemoteConfig::UseJumpSegments() const {
  return Choose(overrideUseJumpSegments, useJumpSegments, &DVR::USE_JUMP_SEGMENTS);
}
bool RemoteConfig::UseDoors() const { return Choose(overrideUseDoors, useDoors, &DVR::USE_DOORS); }
// Getter and key names do not always match: this one reads COLORED_DOORS, and UseCloserCamera()
// reads CLOSE_CAM. Keep flag, field and accessor together when editing, since a mix-up between
// settings of one type still compiles.
bool RemoteConfig::UseColoredDoors() const {
  return Choose(overrideUseColoredDoors, useColoredDoors, &DVR::COLORED_DOORS);
}
bool RemoteConfig::MoreStocks() const { return Choose(overrideMoreStocks, moreStocks, &DVR::MORE_STOCKS); }
bool RemoteConfig::Update3Stocks() const {
  return Choose(overrideUpdate3Stocks, update3Stocks, &DVR::USE_UPDATE_THREE_STOCKS);
}
int RemoteConfig::ChoiceSetting() const { return Choose(overrideChoiceSetting, choiceSetting, &DVR::CHOICE_SETTING); }
bool RemoteConfig::UseFog() const { return Choose(overrideUseFog, useFog, &DVR::USE_FOG); }
bool RemoteConfig::UseCloserCamera() const { return Choose(overrideUseCloserCamera, useCloserCamera, &DVR::CLOSE_CAM); }
float RemoteConfig::BaseSpeedMultiplier() const {
  return Choose(overrideBaseSpeedMultiplier, baseSpeedMultiplier, &DVR::BASE_SPEED_MULTIPLIER);
}
float RemoteConfig::ControlsSensitivityMultiplier() const {
  return Choose(overrideControlsSensitivityMultiplier, controlsSensitivityMultiplier,
                &DVR::CONTROLS_SENSITIVITY_MULTIPLIER);
}
bool RemoteConfig::HoldToRun() const { return Choose(overrideHoldToRun, holdToRun, &DVR::HOLD_TO_RUN); }
bool RemoteConfig::LoseIfBankrupt() const {
  return Choose(overrideLoseIfBankrupt, loseIfBankrupt, &DVR::LOSE_IF_BANKRUPT);
}
float RemoteConfig::MoneyPileMultiplier() const {
  // Outside development runs the multiplier is fixed at 1, so a remote 2.5 changes nothing there.
  return IsDevelopmentRun() ? Choose(overrideMoneyPileMultiplier, moneyPileMultiplier, &DVR::MONEY_PILE_MULTIPLIER)
                            : 1.0f;
}
bool RemoteConfig::UseFourStepsForGoal() const {
  // Limited to development runs in the same way as UseShorterLevels().
  return IsDevelopmentRun() && Choose(overrideUseFourStepsForGoal, useFourStepsForGoal, &DVR::USE_FOUR_EOL_STAIRS);
}
float RemoteConfig::BrokeToRichMultiplier() const {
  // The override flag for this multiplier is overrideBr, which does not follow the field's name.
  return Choose(overrideBr, brokeToRichMultiplier, &DVR::BROKE_TO_RICH_MULTIPLIER);
}
int RemoteConfig::RvPileFirstLevel() const {
  return Choose(overrideRvPileFirstLevel, rvPileFirstLevel, &DVR::RV_PILE_FIRST_LEVEL);
}
bool RemoteConfig::RvPileSignText() const {
  return Choose(overrideRvPileSignText, rvPileSignText, &DVR::RV_PILE_SIGN_TEXT);
}
bool RemoteConfig::StartWithFemale() const {
  return Choose(overrideStartWithFemale, startWithFemale, &DVR::START_WITH_FEMALE);
}
bool RemoteConfig::FluffyMoney() const { return Choose(overrideFluffyMoney, fluffyMoney, &DVR::FLUFFY_MONEY); }
bool RemoteConfig::BrightBoard() const { return Choose(overrideBrightBoard, brightBoard, &DVR::BRIGHT_BOARD); }
// Gives the general interval even when a separate one is set for the first levels. The caller
// checks SpecificInterstitialIntervalForFirstLevels() and then picks
// FirstLevelsInterstitialInterval() itself.
float RemoteConfig::InterstitialInterval() const {
  return Choose(overrideIsInterval, interstitialInterval, &DVR::IS_INTERVAL);
}
bool RemoteConfig::SpecificInterstitialIntervalForFirstLevels() const {
  return Choose(overrideSpecificInterstitialIntervalForFirstLevels, specificInterstitialIntervalForFirstLevels,
                &DVR::FIRST_LEVELS_SPECIFIC_IS_INTERVAL);
}
float RemoteConfig::FirstLevelsInterstitialInterval() const {
  return Choose(overrideFirstLevelsInterstitialInterval, firstLevelsInterstitialInterval,
                &DVR::FIRST_LEVELS_IS_INTERVAL);
}
int RemoteConfig::InterstitialMinLevel() const {
  return Choose(overrideInterstitialMinLevel, interstitialMinLevel, &DVR::IS_MIN_LEVEL);
}
bool RemoteConfig::InterstitialInGame() const {
  return Choose(overrideInterstitialInGame, interstitialInGame, &DVR::IS_INGAME);
}
bool RemoteConfig::InterstitialAfterGate() const {
  return Choose(overrideInterstitialAfterGate, interstitialAfterGate, &DVR::INTERSTITIAL_AFTER_GATE);
}
// Answers even when InterstitialAfterGate() is false, so the number alone does not mean the
// feature is on.
int RemoteConfig::InterstitialAfterGateNumber() const {
  return Choose(overrideInterstitialAfterGateNumber, interstitialAfterGateNumber, &DVR::INTERSTITIAL_AFTER_GATE_NUMBER);
}
bool RemoteConfig::InterstitialOnFinishLine() const {
  return Choose(overrideInterstitialOnFinishLine, interstitialOnFinishLine, &DVR::INTERSTITIAL_ON_FINISH_LINE);
}
bool RemoteConfig::InterstitialEndLevel() const {
  return Choose(overrideInterstitialEndLevel, interstitialEndLevel, &DVR::IS_ENDLEVEL);
}
bool RemoteConfig::InterstitialGameOver() const {
  return Choose(overrideInterstitialGameOver, interstitialGameOver, &DVR::IS_GAMEOVER);
}
bool RemoteConfig::InterstitialBeforeMainMenu() const {
  return Choose(overrideInterstitialBeforeMainMenu, interstitialBeforeMainMenu, &DVR::INTERSTITIAL_BEFORE_MAIN_MENU);
}
bool RemoteConfig::BannerScreenTop() const {
  return Choose(overrideBannerScreenTop, bannerScreenTop, &DVR::BANNER_SCREEN_TOP);
}
bool RemoteConfig::InGameAds() const { return Choose(overrideInGameAds, inGameAds, &DVR::INGAME_ADS); }
bool RemoteConfig::ShowLeaderboard() const {
  return Choose(overrideShowLeaderboard, showLeaderboard, &DVR::SHOW_LEADERBOARD);
}
int RemoteConfig::FirstBonusLevel() const {
  return Choose(overrideFirstBonusLevel, firstBonusLevel, &DVR::FIRST_BONUS_LEVEL);
}
// Passed on unclamped, so a caller that divides by it has to rule out zero first.
int RemoteConfig::BonusLevelFrequency() const {
  return Choose(overrideBonusLevelFrequency, bonusLevelFrequency, &DVR::BONUS_LEVEL_FREQUENCY);
}
int RemoteConfig::DailyBonusSetting() const { return Choose(overrideDailyBonus, dailyBonus, &DVR::DAILY_BONUS); }
int RemoteConfig::GiftSetting() const { return Choose(overrideGiftSetting, giftSetting, &DVR::GIFT_SETTING); }
float RemoteConfig::ItemPriceMultiplier() const {
  return Choose(overrideItemPriceMultiplier, itemPriceMultiplier, &DVR::ITEM_PRICE_MULTIPLIER);
}
bool RemoteConfig::ExpensiveItemsForRvs() const {
  return Choose(overrideExpensiveItemsForRvs, expensiveItemsForRvs, &DVR::EXPENSIVE_ITEMS_FOR_RVS);
}
bool RemoteConfig::ItemRvOnMetaScreen() const {
  return Choose(overrideItemRvOnMetaScreen, itemRvOnMetaScreen, &DVR::ITEM_RV_ON_METASCREEN);
}
bool RemoteConfig::UseIslandUnlockRv() const {
  return Choose(overrideUseIslandUnlockRv, useIslandUnlockRv, &DVR::ISLAND_UNLOCK_RV);
}
bool RemoteConfig::UseSkinShopRv() const { return Choose(overrideUseSkinShopRv, useSkinShopRv, &DVR::SKIN_SHOP_RV); }
bool RemoteConfig::UseCityBuilder() const {
  return Choose(overrideUseCityBuilder, useCityBuilder, &DVR::USE_CITY_BUILDER);
}
// Does not look at UseCityBuilder(); callers combine the switch and the level themselves.
int RemoteConfig::CityBuilderMinLevel() const {
  return Choose(overrideCityBuilderMinLevel, cityBuilderMinLevel, &DVR::CITY_BUILDER_MIN_LEVEL);
}
int RemoteConfig::CityBuilderEconomy() const {
  return Choose(overrideCityBuilderEconomy, cityBuilderEconomy, &DVR::CITY_BUILDER_ECONOMY);
}
bool RemoteConfig::UseUIVariant() const { return Choose(overrideUseUIVariant, useUIVariant, &DVR::USE_UI_VARIANT); }
// Independent of UseSfx(): a variant is returned even with sound effects off.
int RemoteConfig::SfxVariant() const { return Choose(overrideSfxVariant, sfxVariant, &DVR::SFX_VARIANT); }
bool RemoteConfig::UseSfx() const { return Choose(overrideUseSfx, useSfx, &DVR::SFX); }
bool RemoteConfig::UseMusic() const { return Choose(overrideUseMusic, useMusic, &DVR::MUSIC); }
// Without an override or a remote value this comes to 28, the default in DVR's table.
int RemoteConfig::AdaptiveMinFps() const {
  return Choose(overrideAdaptiveMinFps, adaptiveMinFps, &DVR::ADAPTIVE_MIN_FPS);
}
