/*
 * Decides which parts of the home screen are visible as levels, overlays and the city view come
 * and go. Awake settles which of the two hide lists is in use and connects the buttons and events.
 * Show computes visible once, and the handlers that run when an overlay closes reuse it instead of
 * deciding again. Each overlay handler hides the lists and connects to that overlay's closing
 * event, whose handler restores them and drops the connection. The city view works differently: it
 * records the parts it hid and brings back just those.
 */
#include "game/screens/home/main_panel.h"

#include "game/app/config/remote_config.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/ui/set_active.h"
#include "game/framework/ui/ui_manager.h"
#include "game/meta/items/shown_island.h"
#include "game/screens/city/shown_city.h"
#include "game/screens/collectibles/collectible_overlay.h"
#include "game/screens/home/options_overlay.h"
#include "game/screens/home/world_overlay.h"
#include "game/screens/island/meta_overlay.h"
#include "game/screens/screen_buttons.h"

namespace {

void SetAllActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
  for (const engine::Ref<engine::SceneObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace

void MainPanel::Describe(engine::TypeBuilder<MainPanel>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&MainPanel::hideOnOverlays>("hideOnOverlays");
  t.Field<&MainPanel::hideOnCityBuilder>("hideOnCityBuilder");
  t.Field<&MainPanel::openMetaButton>("openMetaButton");
  t.Field<&MainPanel::cityBuilderButton>("cityBuilderButton");
  t.Field<&MainPanel::optionsButton>("optionsButton");
  t.Field<&MainPanel::collectiblesButton>("collectiblesButton");
  t.Field<&MainPanel::uiMoney>("uiMoney");
  t.Field<&MainPanel::currentLevelType>("currentLevelType");
  t.Field<&MainPanel::islandSpawned>("islandSpawned");
}

void MainPanel::Awake() {
  // Emptying the unused list lets SetListsActive run over both lists without asking the
  // configuration again. Objects in the emptied list are no longer touched through it.
  if (RemoteConfig::Of(GetRuntime()).UseCityBuilder()) {
    hideOnOverlays.clear();
  } else {
    hideOnCityBuilder.clear();
  }
  if (PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance()) ui->CacheOverlay<UI::Meta::MetaOverlay>();
  // Both start hidden; RefreshMetaButton, RefreshCityBuilderButton and OnIslandSpawned decide when
  // they appear.
  SetActive(openMetaButton, false);
  SetActive(cityBuilderButton, false);
  BindButton(optionsButton, this, &MainPanel::OnOptionsClicked);
  BindButton(collectiblesButton, this, &MainPanel::OnShowCollectiblesClicked);
  if (openMetaButton) {
    BindButton(engine::Ref<engine::Button>(openMetaButton->GetComponent<engine::Button>()), this,
               &MainPanel::OnShowMetaClicked);
  }
  if (cityBuilderButton) {
    BindButton(engine::Ref<engine::Button>(cityBuilderButton->GetComponentInChildren<engine::Button>(true)), this,
               &MainPanel::OnCityBuilderClicked);
  }
  // The view is looked up once, here. If there is none at this moment, the panel does not react to
  // a city opening later.
  if (PelkoBase::Meta::UiCityMap* city = PelkoBase::Meta::ShownCity::Of(GetRuntime()).View()) {
    cityOpened = city->Opened().Connect(engine::Listener<>::Bind(this, &MainPanel::OnShowCityBuilder));
    cityClosed = city->Closed().Connect(engine::Listener<>::Bind(this, &MainPanel::OnHideCityBuilder));
  }
  if (islandSpawned) {
    islandSpawnedChanged =
        islandSpawned->Connect(PelkoBase::BoolValue::ValueListener::Bind(this, &MainPanel::OnIslandSpawned));
  }
}

void MainPanel::Show() {
  BasePanel::Show();
  const SaveGameManager* save = SaveGameManager::Instance();
  PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance();
  // Stays false on a bonus level and without a save. On a normal level CurrentLevel 1 gives false
  // and 2 gives true.
  visible = false;
  if (currentLevelType && currentLevelType->Value() == LevelType::Bonus) {
    if (ui) ui->HideOverlay<WorldOverlay>();
  } else {
    ShowWorldStrip();
    visible = save && save->CurrentLevel() > 1;
  }
  if (uiMoney) uiMoney->Owner().SetActive(visible);
  SetListsActive(visible);
  RefreshMetaButton();
  RefreshCityBuilderButton();
}

void MainPanel::ShowWorldStrip() {
  PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance();
  if (WorldOverlay* strip = ui ? ui->ShowOverlay<WorldOverlay>() : nullptr) strip->SetProgressIndicatorActive(true);
}

void MainPanel::RefreshCityBuilderButton() {
  const RemoteConfig& remote = RemoteConfig::Of(GetRuntime());
  const SaveGameManager* save = SaveGameManager::Instance();
  SetActive(cityBuilderButton, remote.UseCityBuilder() && save && save->Level() >= remote.CityBuilderMinLevel());
}

void MainPanel::Hide() {
  BasePanel::Hide();
  // The strip is an overlay of its own, shown by this panel, so it has to be taken down along with
  // it.
  if (PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance()) ui->HideOverlay<WorldOverlay>();
}

void MainPanel::OnOptionsClicked() {
  PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance();
  OptionsOverlay* options = ui ? ui->ShowOverlay<OptionsOverlay>() : nullptr;
  // Without an overlay nothing would raise the closing event, so the lists must not be hidden
  // before this check.
  if (!options) return;
  SetListsActive(false);
  optionsClosed = options->overlayClosed.Connect(engine::Listener<>::Bind(this, &MainPanel::OnOptionsClosed));
}

// Back to what Show chose: on the first level the lists stay hidden.
void MainPanel::OnOptionsClosed() {
  SetListsActive(visible);
  optionsClosed.Reset();
}

// Follows the same pattern as the options: the lists are hidden only once the overlay exists, and
// the cash counter is left alone.
void MainPanel::OnShowCollectiblesClicked() {
  PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance();
  CollectibleOverlay* overlay = ui ? ui->ShowOverlay<CollectibleOverlay>() : nullptr;
  if (!overlay) return;
  SetListsActive(false);
  collectibleClosed = overlay->overlayClosed.Connect(engine::Listener<>::Bind(this, &MainPanel::OnCollectibleClosed));
}

void MainPanel::OnCollectibleClosed() {
  SetListsActive(visible);
  collectibleClosed.Reset();
}

void MainPanel::OnIslandSpawned(bool spawned) {
  // Uses the value just announced, while RefreshMetaButton asks ShownIsland for the current state
  // when no such event is at hand.
  SetActive(openMetaButton, spawned && !RemoteConfig::Of(GetRuntime()).UseCityBuilder());
}

void MainPanel::RefreshMetaButton() {
  SetActive(openMetaButton, !RemoteConfig::Of(GetRuntime()).UseCityBuilder() && ShownIsland::Of(GetRuntime()).Get());
}

void MainPanel::OnShowMetaClicked() {
  PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance();
  UI::Meta::MetaOverlay* overlay = ui ? ui->ShowOverlay<UI::Meta::MetaOverlay>() : nullptr;
  if (!overlay) return;
  // hideOnOverlays is enough here: this button is shown only without the city builder, and Awake
  // has then emptied hideOnCityBuilder.
  SetAllActive(hideOnOverlays, false);
  SetActive(openMetaButton, false);
  metaOverlayClosed = overlay->Closed.Connect(engine::Listener<>::Bind(this, &MainPanel::OnMetaOverlayClosed));
}

void MainPanel::OnMetaOverlayClosed() {
  SetAllActive(hideOnOverlays, visible);
  // Worked out afresh instead of simply switched on, since the level may have no island by now.
  RefreshMetaButton();
  metaOverlayClosed.Reset();
}

void MainPanel::OnCityBuilderClicked() {
  if (PelkoBase::Meta::UiCityMap* city = PelkoBase::Meta::ShownCity::Of(GetRuntime()).View()) city->Open();
}

// The city view draws its own cash and back button over the city: every part of the home panel goes
// while it is open (hideOnCityBuilder with them), and comes back as it was.
void MainPanel::OnShowCityBuilder() {
  hiddenForCity.clear();
  for (const std::unique_ptr<engine::SceneObject>& part : Owner().Children()) {
    // Parts that are already inactive are not recorded, so closing the city does not reveal them.
    // With the cash counter hidden on level 1, for example, it stays hidden afterwards.
    if (!part->ActiveSelf()) continue;
    part->SetActive(false);
    hiddenForCity.emplace_back(part.get());
  }
  if (PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance()) ui->HideOverlay<WorldOverlay>();
}

void MainPanel::OnHideCityBuilder() {
  SetAllActive(hiddenForCity, true);
  hiddenForCity.clear();
  // A missing level type counts as a normal level, as in Show. The strip is not a child of this
  // panel, so the recorded parts do not cover it.
  if (!currentLevelType || currentLevelType->Value() != LevelType::Bonus) ShowWorldStrip();
}

void MainPanel::SetListsActive(bool active) {
  // At most one of the two lists has entries after Awake, so one of these calls does nothing.
  SetAllActive(hideOnOverlays, active);
  SetAllActive(hideOnCityBuilder, active);
}
