#pragma once
// What level construction reads from the running game: the saved level
// numbers, Main's worlds and tuning, templates by path. Each lookup works
// without the service it reads (tests, tools): the saved numbers are then 1.

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "game/app/main/level_type.h"

class WorldCollection;
struct LevelVars;

namespace LevelContext {

/// The saved next level (SaveGameManager::Level); 1 without a save manager.
int SavedLevel();
/// The level on screen (SaveGameManager::CurrentLevel); 1 without a save manager.
int CurrentLevel();
/// Main's world collection; none (logged as an error) without Main or collection.
const WorldCollection* Worlds();
/// Main's level tuning; none (logged as an error) without Main or tuning.
const LevelVars* LevelTuning();
/// The run mode's level type when the current game mode is the run mode; none otherwise.
std::optional<LevelType> RunModeLevelType();
/// The root of the template at an authored project path; none, logged, when
/// the path is empty, outside a resources folder or does not load.
engine::Ref<engine::SceneObject> LoadTemplate(const std::string& projectPath);

}  // namespace LevelContext
