#pragma once
// MainPanel: the home screen shown while a level waits for its first touch:
// the cash counter, the upgrade buttons, the options and the character
// switch, with the world strip (WorldOverlay) over it on normal levels.
//
// Two lists of objects: hideOnOverlays (hidden while an overlay opened from
// here is open) serves the game without the city builder, hideOnCityBuilder
// the game with it; the list the configuration does not use is emptied at
// creation. The cash counter and the active list show from the second level
// on, never on a bonus level. The city-builder button shows with the city
// builder from the saved next level CityBuilderMinLevel on. The island meta
// button shows without the city builder while the level has an island (the
// shown island, and islandSpawned when it appears or goes); it opens the
// island overlay (UI::Meta::MetaOverlay) with hideOnOverlays and itself hidden. Closing
// the options or the island overlay restores the lists as Show left them. The
// city-builder button opens the run mode's city view (ShownCity); while the
// view is open the panel's parts (hideOnCityBuilder among them) and the world
// strip are hidden, and they come back as they were when it closes.

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/app/main/game_values.h"
#include "game/framework/core/value_assets.h"
#include "game/framework/ui/base_panel.h"
#include "game/screens/home/ui_money.h"

class MainPanel final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<MainPanel>& t);

  void Awake() override;
  void Show() override;
  void Hide() override;

  void OnOptionsClicked();
  void OnOptionsClosed();
  /// Opens the collectible overlay over the home panel, with both lists hidden until it closes.
  void OnShowCollectiblesClicked();
  void OnCollectibleClosed();
  void OnIslandSpawned(bool spawned);
  void OnShowMetaClicked();
  void OnMetaOverlayClosed();
  /// Opens the city view; bound to the city-builder button.
  void OnCityBuilderClicked();
  /// The city view opened and closed.
  void OnShowCityBuilder();
  void OnHideCityBuilder();

  std::vector<engine::Ref<engine::SceneObject>> hideOnOverlays;
  std::vector<engine::Ref<engine::SceneObject>> hideOnCityBuilder;
  engine::Ref<engine::SceneObject> openMetaButton;
  engine::Ref<engine::SceneObject> cityBuilderButton;
  engine::Ref<engine::Button> optionsButton;
  engine::Ref<engine::Button> collectiblesButton;
  engine::Ref<UiMoney> uiMoney;
  std::shared_ptr<LevelTypeValue> currentLevelType;
  std::shared_ptr<PelkoBase::BoolValue> islandSpawned;  // the island's spawn value, optional

 private:
  void SetListsActive(bool active);
  /// The island button shows without the city builder while the level has an island.
  void RefreshMetaButton();
  /// The city-builder button shows with the city builder from the saved level CityBuilderMinLevel on.
  void RefreshCityBuilderButton();
  void ShowWorldStrip();

  engine::ScopedConnection optionsClosed;
  engine::ScopedConnection collectibleClosed;
  engine::ScopedConnection metaOverlayClosed;
  engine::ScopedConnection islandSpawnedChanged;
  engine::ScopedConnection cityOpened;
  engine::ScopedConnection cityClosed;
  std::vector<engine::Ref<engine::SceneObject>> hiddenForCity;  // the parts the open city view hid
  bool visible = false;  // the cash counter and the lists, as the last Show chose
};
