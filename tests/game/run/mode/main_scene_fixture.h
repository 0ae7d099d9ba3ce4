#pragma once
// The game's main scene loaded from the game's content into a fresh runtime,
// with the save and preferences in a temporary folder and the device clock fixed.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/date_time.h"
#include "engine/device/preferences.h"
#include "engine/scene/runtime.h"
#include "game/app/main/start_level_option.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/save/save_location.h"
#include "game/framework/ui/ui_manager.h"
#include "game/game_types.h"
#include "game/run/mode/level_mode.h"
#include "tests/game/recording_haptics.h"
#include "tests/support/shipped_content.h"
#include "tests/support/temp_dir.h"

namespace run_mode_test {

class MainSceneTest : public testing::Test {
 protected:
  static constexpr float DT = 1.0f / 60.0f;

  MainSceneTest() {
    RegisterGameTypes();
    engine::Resources& resources = engine::Resources::Of(runtime);
    resources.SetContentRoot(test_support::ShippedContentFolder());
    resources.InstallSceneSource(runtime);
    SaveLocation::Of(runtime).SetFolder(data.Path());
    engine::Preferences::Of(runtime).SetFolder(data.Path());
    runtime.SetDeviceClock(
        std::make_unique<engine::ManualDeviceClock>(*engine::DateTime::ParseIso8601("2026-03-01T12:00:00.000+00:00")));
  }

  void WriteSave(const nlohmann::json& record) {
    std::ofstream(data / SaveGameManager::FILE_NAME) << nlohmann::json{{"SaveData100", record}}.dump();
  }

  /// Loads the main scene and runs its first frame, in which Main enters the run mode.
  LevelMode& Enter(int level) {
    StartLevelOption::Of(runtime).level = level;
    runtime.LoadScene("Main");
    runtime.Frame(DT);
    LevelMode* mode = LevelMode::Current();
    EXPECT_NE(mode, nullptr);
    return *mode;
  }

  void RunUntilLoaded(LevelMode& mode) {
    for (int i = 0; i < 600 && mode.IsLoading(); ++i) runtime.Frame(DT);
    ASSERT_FALSE(mode.IsLoading());
  }

  void RunSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += DT) runtime.Frame(DT);
  }

  template <class T>
  T* Current() {
    T* panel = nullptr;
    PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance();
    return ui && ui->TryGetCurrentPanel(panel) ? panel : nullptr;
  }

  test_support::TempDir data;
  engine::Runtime runtime;
  game_test::RecordingHaptics haptics{runtime, game_test::RecordingHaptics::Manager::InScene};
};

}  // namespace run_mode_test
