/*
 * Adds both remote config types to the registry shared through engine::Registry(), in one call.
 */
#include "game/app/config/config_types.h"

#include "engine/scene/reflection.h"
#include "game/app/config/remote_config.h"
#include "game/app/config/remote_config_manager.h"

void RegisterConfigTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<RemoteConfig>();
  registry.Add<RemoteConfigManager>();
}
