/*
 * Brings the main scene up in two steps: OnAwake builds the facades and readies the save manager
 * and the controller, then Start enters the run mode and applies the saved sound switch. The order
 * within both matters, as later steps use what earlier ones made. Most missing scene references
 * are logged or skipped, so start-up goes on with what is there.
 */
#include "game/app/main/main.h"

#include "engine/audio/audio.h"
#include "engine/device/preferences.h"
#include "engine/device/vibration.h"
#include "engine/physics/physics_world.h"
#if MONEYRUN_DEV_TOOLS
#include "game/app/debug/vesk_console_options.h"
#endif
#include "engine/sdk/analytics_client.h"
#include "game/ads/pelko_ads_vesk.h"
#include "game/ads/pelko_analytics_vesk.h"
#include "game/ads/pelko_reward_video_service.h"
#include "game/app/main/start_level_option.h"
#include "game/app/save/launch_days.h"
#include "game/player/character/character_model_hooks.h"
#include "game/run/mode/level_mode.h"
#include "game/track/pickups/collectible.h"

// Lists what content can set or call. The controller, the facades and the attribution component
// are left out because OnAwake fills them.
void Main::Describe(engine::TypeBuilder<Main>& t) {
  t.Field<&Main::mainCamera>("mainCamera");
  t.Field<&Main::touchInput>("touchInput");
  t.Field<&Main::variables>("variables");
  t.Field<&Main::testVariables>("testVariables");
  t.Field<&Main::worlds>("worlds");
  t.Field<&Main::metaData>("metaData");
  t.Field<&Main::remoteConfig>("remoteConfig");
  t.Field<&Main::playerColors>("playerColors");
  t.Field<&Main::saveGameManager>("saveGameManager");
  t.Field<&Main::physicsLayers>("physicsLayers");
  t.Field<&Main::qualityLevels>("qualityLevels");
  t.Field<&Main::posCollectibleFab>("posCollectibleFab");
  t.Field<&Main::negCollectibleFab>("negCollectibleFab");
  t.Method<&Main::NoFunction>("NoFunction");
}

void Main::NoFunction() { engine::Vibration::Of(GetRuntime()).Vibrate(); }

void Main::OnAwake() {
  if (physicsLayers) physicsLayers->ApplyTo(engine::PhysicsWorld::Of(GetRuntime()));
  if (qualityLevels) qualityLevels->ApplyTo(engine::RenderSettings::Of(GetRuntime()));
  pelkoAds = std::make_unique<Ads::PelkoAdsVesk>(GetRuntime());
  rewardedVideos = std::make_unique<Ads::PelkoRewardVideoService>(GetRuntime());
  analytics = std::make_unique<Ads::PelkoAnalyticsVesk>(engine::AnalyticsClient::Of(GetRuntime()));
  // Main passes itself as the GameFacades, so callers get the facades through its getters. These
  // would return null if this ran before the facades above were made.
  GameServices::Of(GetRuntime()).Provide(*this);
  LaunchDays::RecordFirstLaunch(engine::Preferences::Of(GetRuntime()).Store(),
                                GetRuntime().GetDeviceClock().Now().LocalDate());
  // Made here, once the facades exist: its creation already sends the retention milestones.
  attributionAnalytics = engine::Ref<Ads::AttributionAnalytics>(&Owner().AddComponent<Ads::AttributionAnalytics>());
  ProvideCharacterModels(GetRuntime());
  // Has to follow the creation of analytics and attributionAnalytics, since it hands both to the
  // save manager.
  StartSaveGameManager();
  gameController = engine::Ref<PelkoBase::GameModeController>(GetComponent<PelkoBase::GameModeController>());
  if (!gameController) {
    engine::Log::Error("Main on \"{}\" has no GameModeController beside it", Owner().Name());
    // Start still runs after this return; EnterRunMode tests the controller again and then enters
    // no mode.
    return;
  }
  // By now the save manager, when there is one, has its rules and its object is active.
  gameController->Init();
}

void Main::Start() {
  TellConsoleTheWorlds();
  EnterRunMode();
  ApplySoundSwitch();
  pelkoAds->ShowBanner("");
}

void Main::StartSaveGameManager() {
  if (!saveGameManager) {
    engine::Log::Warning("Main on \"{}\" has no SaveGameManager to start", Owner().Name());
    return;
  }
  SaveRules rules;
  if (variables) {
    rules.upgradeToPrice = variables->upgrades.upgradeToPrice;
    rules.upgradesToStartMoney = variables->upgrades.upgradesToStartMoney;
    rules.upgradesToIdlePrHour = variables->upgrades.upgradesToIdlePrHour;
    // The count follows the tuning data: a levelWins list of 4 entries gives 4 finish tracks.
    rules.finishTrackCount = static_cast<int>(variables->level.levelWins.size());
    rules.maleSkins = variables->player.maleSkins;
    rules.femaleSkins = variables->player.femaleSkins;
    rules.hats = variables->player.hats;
  } else {
    engine::Log::Warning("Main on \"{}\" has no variables; the save keeps its default rules", Owner().Name());
  }
  saveGameManager->SetRules(std::move(rules));
  saveGameManager->SetCollectibleModelCounts(CollectibleModelCount(posCollectibleFab, "posCollectibleFab"),
                                             CollectibleModelCount(negCollectibleFab, "negCollectibleFab"));
  // The pointer is lent: Main's unique_ptr keeps ownership, so the save manager must not use it
  // once Main is gone.
  saveGameManager->SetAnalytics(analytics.get());
  // Both references are captured by value and tested when the hook runs. The level is also read at
  // that moment, so it is the save's current one and not the one at start-up.
  saveGameManager->SetAttributionLevelHook(
      [attribution = attributionAnalytics, save = saveGameManager](LevelType type) {
        if (attribution && save) attribution->OnLevelDone(type, save->Level());
      });
  saveGameManager->Owner().SetActive(true);
}

// The field argument only serves the log, telling which of the two templates is at fault.
int Main::CollectibleModelCount(const engine::Ref<engine::SceneObject>& pickupTemplate, const char* field) const {
  const Collectible* pickup = pickupTemplate ? pickupTemplate->GetComponent<Collectible>() : nullptr;
  if (!pickup) {
    engine::Log::Warning("Main on \"{}\" has no collectible pickup in {}; the save counts no collectible pairs",
                         Owner().Name(), field);
    return 0;
  }
  return pickup->ModelCount();
}

void Main::EnterRunMode() {
  if (const std::optional<int> level = StartLevelOption::Of(GetRuntime()).level) {
    // The level has to be stored before GoTo below: with "--level 12" the save already holds 12
    // when LevelMode is entered. Without the flag the saved level is left alone.
    if (SaveGameManager* save = SaveGameManager::Instance()) save->SetLevel(*level);
  }
  if (gameController) gameController->GoTo<LevelMode>();
}

void Main::TellConsoleTheWorlds() {
#if MONEYRUN_DEV_TOOLS
  VeskConsoleOptions* console = GetRuntime().FindFirst<VeskConsoleOptions>();
  if (!console || !worlds) return;
  std::vector<std::string> names;
  // A null world becomes an empty name instead of being skipped, so each name keeps its world's
  // index: A, null, C gives "A", "", "C".
  for (const std::shared_ptr<WorldData>& world : worlds->AuthoredWorlds()) names.push_back(world ? world->Name() : "");
  console->SetWorldNames(std::move(names));
#endif
}

void Main::ApplySoundSwitch() {
  const SaveGameManager* save = SaveGameManager::Instance();
  if (!save) return;
  // The switch is stored as "on" and the kit wants "muted", hence the negation. Without a save
  // manager the return above leaves the mute state as it was.
  engine::Audio::Of(GetRuntime()).SetMuted(!save->SoundOn());
}
