#pragma once
// The game's shipped content loaded as the game loads it: Main (worlds and
// tuning), the save manager and the level generator, for tests that build the
// shipped levels without a run.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "game/app/main/main.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/save/save_location.h"
#include "game/framework/modes/game_mode_controller.h"
#include "game/game_types.h"
#include "game/run/levels/level_base.h"
#include "game/run/levels/level_generator.h"
#include "game/run/worlds/world_collection.h"
#include "tests/game/run/levels/outside_run_build.h"
#include "tests/support/shipped_content.h"
#include "tests/support/temp_dir.h"

namespace level_test {

using test_support::ShippedContentFolder;

class ShippedLevels : public testing::Test {
 protected:
  ShippedLevels() {
    RegisterGameTypes();
    resources.SetContentRoot(ShippedContentFolder());
    SaveLocation::Of(runtime).SetFolder(saveFolder.Path());
    save = &runtime.CreateObject("SaveGameManager").AddComponent<SaveGameManager>();
    engine::SceneObject& mainObject = runtime.CreateObject("Main");
    mainObject.AddComponent<PelkoBase::GameModeController>();
    main = &mainObject.AddComponent<Main>();
    main->SetEnabled(false);  // its first frame would enter the run mode
    main->worlds = resources.Load<WorldCollection>("Worlds/Worlds");
    main->variables = resources.Load<Variables>("Tuning/Variables");
    generator = resources.Load<LevelGenerator>("Levels/LevelGenerator");
  }

  /// Builds the level for a level number (also the saved one) and runs a frame; nullptr when it has no template.
  LevelBase* Build(int levelNr, LevelType type) {
    save->SetLevel(levelNr);
    const engine::Ref<engine::SceneObject> fab = generator->GetLevelFab(levelNr, type);
    if (!fab) return nullptr;
    LevelBase* level = BuildLevel(runtime, *fab, nullptr, OutsideRunBuild(*fab, levelNr, *main, *generator));
    runtime.Frame(1.0f / 60.0f);
    return level;
  }

  /// Destroys a built level and runs a frame, so the next one is found alone.
  void Discard(LevelBase& level) {
    level.Owner().SetActive(false);
    runtime.Destroy(level.Owner());
    runtime.Frame(1.0f / 60.0f);
  }

  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  test_support::TempDir saveFolder;
  SaveGameManager* save = nullptr;
  Main* main = nullptr;
  std::shared_ptr<LevelGenerator> generator;
};

}  // namespace level_test
