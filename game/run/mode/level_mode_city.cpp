// LevelMode: the city handed to the city screens, and the city tutorial's start at every level load.

#include "game/run/mode/level_mode.h"
#include "game/screens/city/city_builder_tutorial.h"
#include "game/screens/city/shown_city.h"

void LevelMode::ShowCityToScreens() {
  PelkoBase::Meta::ShownCity::Of(GetRuntime())
      .Set(cityMap.Get(), uiCityMap.Get(), [mode = engine::Ref<LevelMode>(this)] { return mode && mode->IsReady(); });
  if (cityBuilderTutorial) {
    valueConnections.push_back(onLevelLoaded.Connect(engine::Listener<>::Bind(
        cityBuilderTutorial.Get(), &PelkoBase::Tutorials::CityBuilderTutorial::OnLevelLoaded)));
  }
}
