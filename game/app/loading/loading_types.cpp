/*
 * Adds the loading types one by one to the engine's registry; a new one that content must name
 * needs its line here.
 */
#include "game/app/loading/loading_types.h"

#include "engine/scene/reflection.h"
#include "game/app/loading/ad_boot.h"
#include "game/app/loading/app_open_ads.h"
#include "game/app/loading/level_transition.h"
#include "game/app/loading/loading_screen.h"

void RegisterLoadingTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<AdBoot>();
  registry.Add<LoadingScreen>();
  registry.Add<AppOpenAds>();
  registry.Add<LevelTransition>();
}
