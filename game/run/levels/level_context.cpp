/*
 * Answers what level construction asks of the running game by looking up the global services on
 * each call and storing nothing. A missing service gives level 1, a null pointer or an empty
 * result, so callers have to test what they get before using it.
 */
#include "game/run/levels/level_context.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "game/app/main/main.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/tuning/variables.h"
#include "game/framework/utils/asset_path.h"
#include "game/run/mode/level_mode.h"
#include "game/run/worlds/world_collection.h"

namespace LevelContext {

int SavedLevel() {
  const SaveGameManager* save = SaveGameManager::Instance();
  return save ? save->Level() : 1;
}

int CurrentLevel() {
  const SaveGameManager* save = SaveGameManager::Instance();
  return save ? save->CurrentLevel() : 1;
}

const WorldCollection* Worlds() {
  const Main* main = Main::Instance();
  // The cast gives null both for a null pointer and for an object of another type, so one message
  // covers every miss.
  const auto* worlds = main ? dynamic_cast<const WorldCollection*>(main->Worlds()) : nullptr;
  if (!worlds) engine::Log::Error("Level: no world collection on Main; the level is built without a world");
  return worlds;
}

const LevelVars* LevelTuning() {
  const Main* main = Main::Instance();
  const Variables* variables = main ? main->GetVariables() : nullptr;
  if (!variables) engine::Log::Error("Level: no tuning variables on Main");
  // Points into the Variables object, so the result must not be kept longer than that object
  // lives.
  return variables ? &variables->level : nullptr;
}

std::optional<LevelType> RunModeLevelType() {
  const LevelMode* mode = LevelMode::Current();
  if (!mode) return std::nullopt;
  return mode->CurrentLevelType();
}

engine::Ref<engine::SceneObject> LoadTemplate(const std::string& projectPath) {
  const std::string resourcePath = AssetPath::ConvertToResourcesPath(projectPath);
  engine::Runtime* runtime = engine::Runtime::Current();
  if (resourcePath.empty() || !runtime) {
    engine::Log::Error("Level: no template at \"{}\"", projectPath);
    return {};
  }
  return engine::Resources::Of(*runtime).LoadTemplate(resourcePath);
}

}  // namespace LevelContext
