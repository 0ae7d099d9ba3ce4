/*
 * Adds the two world asset types and the strip component to the engine's type registry in one
 * call.
 */
#include "game/run/worlds/world_types.h"

#include "engine/scene/reflection.h"
#include "game/run/worlds/world_collection.h"
#include "game/run/worlds/world_data.h"
#include "game/run/worlds/world_environment.h"

void RegisterWorldTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<WorldData>();
  registry.Add<WorldCollection>();
  registry.Add<WorldEnvironment>();
}
