#pragma once
// Main: the main scene's service locator. Holds the shared data assets, the
// scene's touch-input component and the services made or found at start-up:
// the game-mode controller (on the same object), the ads facade, the analytics
// facade and the UI kit's rewarded-video service, which Main owns for the process.
//
// Start-up (the singleton's OnAwake, run once by the instance that wins):
// applies the physics layer settings, creates the facades and provides them to its runtime (GameServices), hands the
// save manager its rules (from the tuning variables), the collectible model counts (from the two collectible pickup
// templates) and the analytics facade and then activates its object (authored inactive, so that its own start-up
// sees them), and initialises the controller. First frame (Start): enters the run mode, mutes the audio kit when the
// saved sound switch is off, asks for the banner; in development builds it first hands the console the world names.
// Components that run before Main must not rely on its facades.
// Right after the facades it adds the attribution milestones (AttributionAnalytics) to its object; the save
// manager gets their level hook with its analytics facade.

#include <memory>

#include "engine/core/ref.h"
#include "engine/input/touch_input.h"
#include "engine/physics/physics_layer_settings.h"
#include "engine/render/camera.h"
#include "engine/render/quality_level_settings.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/ads/attribution_analytics.h"
#include "game/app/config/remote_config.h"
#include "game/app/main/test_variables.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/tuning/variables.h"
#include "game/framework/ads/pelko_ads.h"
#include "game/framework/ads/pelko_analytics.h"
#include "game/framework/core/singleton.h"
#include "game/framework/modes/game_mode_controller.h"
#include "game/framework/services/game_services.h"
#include "game/meta/items/meta_data.h"
#include "game/player/character/player_colors.h"
#include "game/run/worlds/world_collection.h"

class Main final : public PelkoBase::Singleton<Main>, public GameFacades {
 public:
  static void Describe(engine::TypeBuilder<Main>& t);

  void Start() override;

  engine::TouchInput* TouchInput() const override { return touchInput.Get(); }
  Variables* GetVariables() const { return variables.get(); }
  TestVariables* GetTestVariables() const { return testVariables.get(); }
  WorldCollection* Worlds() const { return worlds.get(); }
  ::MetaData* MetaData() const { return metaData.get(); }
  RemoteConfig* GetRemoteConfig() const { return remoteConfig.get(); }
  PelkoBase::GameModeController* GameController() const { return gameController.Get(); }
  PelkoBase::PelkoAds* PelkoAds() const override { return pelkoAds.get(); }
  PelkoBase::PelkoAnalytics* PelkoAnalytics() const override { return analytics.get(); }
  PelkoBase::RewardedVideoService* RewardedVideoService() const override { return rewardedVideos.get(); }
  ::PlayerColors* PlayerColors() const { return playerColors.get(); }

  /// Vibrates the device once (the plain vibration). No code calls it: a
  /// control in the main scene is wired to it.
  void NoFunction();

  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<engine::TouchInput> touchInput;
  std::shared_ptr<Variables> variables;
  std::shared_ptr<TestVariables> testVariables;
  std::shared_ptr<WorldCollection> worlds;
  std::shared_ptr<::MetaData> metaData;
  std::shared_ptr<RemoteConfig> remoteConfig;
  engine::Ref<PelkoBase::GameModeController> gameController;        // found at start-up
  std::unique_ptr<PelkoBase::PelkoAds> pelkoAds;                    // made at start-up
  std::unique_ptr<PelkoBase::PelkoAnalytics> analytics;             // made at start-up
  std::unique_ptr<PelkoBase::RewardedVideoService> rewardedVideos;  // made at start-up
  engine::Ref<Ads::AttributionAnalytics> attributionAnalytics;      // made at start-up, on this object
  std::shared_ptr<::PlayerColors> playerColors;                     // the character texture swapper
  engine::Ref<SaveGameManager> saveGameManager;                     // on an inactive object, activated at start-up
  std::shared_ptr<engine::PhysicsLayerSettings> physicsLayers;      // the layer pairs that never meet
  std::shared_ptr<engine::QualityLevelSettings> qualityLevels;      // none: the render settings' own
  engine::Ref<engine::SceneObject> posCollectibleFab;  // the money bill template: its looks count the pairs
  engine::Ref<engine::SceneObject> negCollectibleFab;  // the negative collectible template

 protected:
  void OnAwake() override;

 private:
  void StartSaveGameManager();
  /// The number of looks of a collectible pickup template; 0 (logged) when it is none or no collectible.
  int CollectibleModelCount(const engine::Ref<engine::SceneObject>& pickupTemplate, const char* field) const;
  /// Development builds: hands the console the world collection's names, so
  /// its Environment option names a world.
  void TellConsoleTheWorlds();
  void EnterRunMode();
  void ApplySoundSwitch();
};
