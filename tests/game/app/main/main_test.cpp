/*
 * Checks Main's start-up and the layer table it shares with the scene. The Main tests put an
 * engine runtime on a temporary save folder, create the objects start-up looks for, and compare
 * the resulting services with expectations. Start-up runs on activation, so objects that need
 * wiring are built inactive, filled in and only then switched on. Work that Main leaves for the
 * first frame, such as muting the audio, is checked after RunFrames(1).
 */
#include "game/app/main/main.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/device/preferences.h"
#if MONEYRUN_DEV_TOOLS
#include "game/app/debug/vesk_console_options.h"
#endif
#include "game/app/main/layers.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/save/save_location.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// A caller that needs a mask has to shift the index itself: Player is 6, so 1 << 6 gives 64. Were
// the constants masks, the same shift would give nonsense.
TEST(LayersTest, NumbersAreLayerIndexesNotMasks) {
  EXPECT_EQ(Layers::Default, 0);
  EXPECT_EQ(Layers::KeyTrigger, 31);
  EXPECT_EQ(1 << Layers::Player, 64);
  const int table[] = {Layers::Default,
                       Layers::TransparentFX,
                       Layers::Ignore_Raycast,
                       Layers::CityBuilderCam,
                       Layers::Water,
                       Layers::UI,
                       Layers::Player,
                       Layers::PlayerWin,
                       Layers::MainCamLayer,
                       Layers::DefaultNotPlayer,
                       Layers::JumpPadTrigger,
                       Layers::ObstacleTrigger,
                       Layers::BonusStartTrigger,
                       Layers::PickupRvTrigger,
                       Layers::WallTrigger,
                       Layers::PreStockTrigger,
                       Layers::EnemyTrigger,
                       Layers::MultiplierTrigger,
                       Layers::MoneyBagTrigger,
                       Layers::GoalFloorTrigger,
                       Layers::GoalTrigger,
                       Layers::MoneyTrigger,
                       Layers::GateTrigger,
                       Layers::TaxGateTrigger,
                       Layers::RedFloor,
                       Layers::NegativeTrigger,
                       Layers::CheckpointTrigger,
                       Layers::TaxTrigger,
                       Layers::CrashTrigger,
                       Layers::JumpIslandTrigger,
                       Layers::UiCoinCounter,
                       Layers::KeyTrigger};
  // The position in the table is the expected value, so a constant that is renumbered or swapped
  // fails with its own index. The table holds exactly 32 entries, 0 to 31, and the loop bound must
  // match it.
  for (int i = 0; i < 32; ++i) EXPECT_EQ(table[i], i) << "entry " << i << " in table order";
}

class MainTest : public ::testing::Test {
 protected:
  // The folder is set before a test can create a SaveGameManager, so that start-up reads and
  // writes in the temporary directory.
  MainTest() { SaveLocation::Of(runtime_).SetFolder(data_.Path()); }

  // Main looks for the controller beside it during start-up, so both components are added while
  // the object is inactive. The runtime owns the returned component; for a duplicate Main the
  // reference is good only until the runtime destroys it.
  Main& MakeMain(const std::string& name) {
    engine::SceneObject& object = runtime_.CreateObject(name);
    object.SetActive(false);
    object.AddComponent<PelkoBase::GameModeController>();
    Main& main = object.AddComponent<Main>();
    object.SetActive(true);
    return main;
  }

  SaveGameManager& MakeSave(bool soundOn) {
    SaveGameManager& save = runtime_.CreateObject("Save").AddComponent<SaveGameManager>();
    save.SetSoundOn(soundOn);
    return save;
  }

  // Declared before the runtime because members are destroyed in reverse order: the runtime goes
  // first, while its save folder still exists.
  test_support::TempDir data_;
  engine::Runtime runtime_;
};

// The save's start-up repairs the stored win-vehicle index against the finish
// tracks, so it must see the tuned rules: Main hands them over before it
// activates the save's object.
TEST_F(MainTest, StartUpHandsTheSaveItsRulesBeforeTheSaveStarts) {
  // The file has to exist before activation, since start-up reads it. Index 2 is the highest valid
  // one for three tracks, so a count of two reaching the save would show up as a repaired index.
  std::ofstream(data_ / SaveGameManager::FILE_NAME) << nlohmann::json{{"SaveData100", {{"winVehicleIndex", 2}}}}.dump();
  auto variables = std::make_shared<Variables>();
  // A single key gives a flat curve, so the price is 120 whatever the number of upgrades. It
  // proves that the curves are handed over along with the track count.
  variables->upgrades.upgradeToPrice = engine::AnimationCurve({{0.0f, 120.0f, 0.0f, 0.0f}});
  for (const char* track : {"Helicopter", "Jet", "Yacht"}) {
    variables->level.levelWins.emplace_back(&runtime_.CreateObject(track));
  }
  engine::SceneObject& saveObject = runtime_.CreateObject("Save");
  // Kept inactive so that adding the component does not start the save. Main has to do the
  // activation, which the first expectation below checks.
  saveObject.SetActive(false);
  SaveGameManager& save = saveObject.AddComponent<SaveGameManager>();

  // MakeMain would activate too early here: the variables and the save reference must be set
  // before start-up runs.
  engine::SceneObject& object = runtime_.CreateObject("Main");
  object.SetActive(false);
  object.AddComponent<PelkoBase::GameModeController>();
  Main& main = object.AddComponent<Main>();
  main.variables = variables;
  main.saveGameManager = engine::Ref<SaveGameManager>(&save);
  object.SetActive(true);

  EXPECT_TRUE(saveObject.ActiveSelf());
  EXPECT_EQ(SaveGameManager::Instance(), &save);
  EXPECT_EQ(save.Rules().finishTrackCount, 3);
  EXPECT_EQ(save.WinVehicleIndex(), 2) << "kept: in range of the three tracks";
  EXPECT_EQ(save.GetUpgradePrice(UpgradeType::START_MONEY), 120);
}

// No frame is run, so the instance, both facades and the controller must be in place as soon as
// activation returns.
TEST_F(MainTest, StartUpMakesTheFacadesAndFindsTheController) {
  Main& main = MakeMain("Main");
  EXPECT_EQ(Main::Instance(), &main);
  ASSERT_NE(main.PelkoAds(), nullptr);
  ASSERT_NE(main.PelkoAnalytics(), nullptr);
  EXPECT_EQ(main.GameController(), main.GetComponent<PelkoBase::GameModeController>());
}

TEST_F(MainTest, ASecondMainDestroysItselfAndTheFirstKeepsItsServices) {
  Main& first = MakeMain("First");
  // The pointers are kept from before the second start-up, so the later comparisons catch services
  // that were rebuilt or replaced, not just missing ones.
  PelkoBase::PelkoAds* ads = first.PelkoAds();
  PelkoBase::GameModeController* controller = first.GameController();
  // The Ref tests false once its target is destroyed, which a plain reference could not tell. The
  // frame that follows gives a deferred destruction time to take place.
  const engine::Ref<Main> second(&MakeMain("Second"));
  runtime_.RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(Main::Instance(), &first);
  EXPECT_EQ(first.PelkoAds(), ads);
  EXPECT_EQ(first.GameController(), controller);
}

#if MONEYRUN_DEV_TOOLS
// The console's Environment option is a world index; it can only name (and
// clamp to) a world once Main has handed over the collection's names.
TEST_F(MainTest, TheFirstFrameHandsTheConsoleTheWorldNamesInCollectionOrder) {
  engine::Preferences::Of(runtime_).SetFolder(data_.Path());
  VeskConsoleOptions& console = runtime_.CreateObject("Debug Tools").AddComponent<VeskConsoleOptions>();
  Main& main = MakeMain("Main");
  // Assigning the worlds after activation is early enough, because the names are handed over in
  // the first frame and not during start-up.
  main.worlds = std::make_shared<WorldCollection>();
  for (const char* name : {"City", "Desert", "Snow"}) {
    auto world = std::make_shared<WorldData>();
    world->SetName(name);
    main.worlds->worlds.push_back(world);
  }
  runtime_.RunFrames(1);
  // Nine is past the end of three worlds and clamps to 3 - 1 = 2. The name at that index then
  // shows that the collection's order was kept.
  console.SetEnvironment(9);
  EXPECT_EQ(console.Environment(), 2);
  EXPECT_EQ(console.EnvironmentName(), "Snow");
}
#endif

TEST_F(MainTest, WithoutAControllerBesideItStartUpLogsAndCarriesOn) {
  test_support::ExpectErrorLog("has no GameModeController");
  // The object is active, so start-up runs inside AddComponent. The expected error therefore has
  // to be registered before this line.
  Main& main = runtime_.CreateObject("Main").AddComponent<Main>();
  runtime_.RunFrames(1);
  EXPECT_EQ(main.GameController(), nullptr);
  EXPECT_NE(main.PelkoAds(), nullptr);
}

TEST_F(MainTest, TheSavedSoundSwitchMutesTheAudioKitOnTheFirstFrame) {
  for (const bool soundOn : {false, true}) {
    // Each pass gets its own runtime, so the mute state of the first cannot leak into the second.
    // Both use the fixture's folder.
    engine::Runtime runtime;
    SaveLocation::Of(runtime).SetFolder(data_.Path());
    // The switch is set before Main exists, so Main has to read the current value on its first
    // frame and cannot rely on hearing a change.
    runtime.CreateObject("Save").AddComponent<SaveGameManager>().SetSoundOn(soundOn);
    engine::SceneObject& object = runtime.CreateObject("Main");
    object.AddComponent<PelkoBase::GameModeController>();
    object.AddComponent<Main>();
    runtime.RunFrames(1);
    EXPECT_EQ(engine::Audio::Of(runtime).IsMuted(), !soundOn) << "sound on: " << soundOn;
  }
}

}  // namespace
