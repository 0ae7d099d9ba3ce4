/*
 * Runs the lesson as one coroutine, TutorialRoutine, which OnLevelLoaded starts. The event
 * handlers only set flags (eventRaised, bought, viewClosed) and the routine looks at them between
 * frames, so the order of the steps is kept in one place. Scene objects needed after a wait are
 * held as engine::Ref and tested again, since they may be gone by then. Each exit after
 * SetEnabled(true) goes through SetEnabled(false), directly or by way of SetTutorialFinished, and
 * OnDisable then clears the tutorial flag.
 */
#include "game/screens/city/city_builder_tutorial.h"

#include <vector>

#include "engine/device/preferences.h"
#include "engine/ui/rect_transform.h"
#include "game/app/config/remote_config.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/tutorials/tutorial_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/screens/city/shown_city.h"
#include "game/screens/city/ui_open_city_builder_button.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/tutorial/ui_tutorial.h"

namespace PelkoBase::Tutorials {

namespace {

constexpr const char* OPEN_MESSAGE = "Open";
constexpr const char* BUY_MESSAGE = "Click to buy";

/// The first building, in city order, that is locked and the cash can unlock; none without one.
Meta::CityMapItem* FirstAffordable(const Meta::CityMap& map) {
  for (const engine::Ref<Meta::CityMapItem>& item : map.Items()) {
    if (item && !item->Data().IsUnlocked() && item->Data().IsEnoughCurrency()) return item.Get();
  }
  return nullptr;
}

/// The city button under the shown home panel; none without one.
Meta::UIOpenCityBuilderButton* OpenButton() {
  UiManager* ui = UiManager::Instance();
  MainPanel* home = nullptr;
  if (!ui || !ui->TryGetPanel(home) || !home) return nullptr;
  return home->GetComponentInChildren<Meta::UIOpenCityBuilderButton>();
}

}  // namespace

void CityBuilderTutorial::OnDisable() {
  // The quit notification comes first at shutdown: the singleton is left alone then.
  if (!_quit) SetInTutorial(false);
}

void CityBuilderTutorial::SetInTutorial(bool inTutorial) {
  if (TutorialManager* manager = TutorialManager::Instance()) manager->IsInTutorial = inTutorial;
}

bool CityBuilderTutorial::IsTutorialFinished() const {
  // A key that was never written reads as the default 0, so the lesson counts as unfinished.
  return engine::Preferences::Of(GetRuntime()).Store().GetInt(FINISHED_KEY, 0) == 1;
}

// Passing false only rewrites the preference; it does not enable the component or start a lesson.
void CityBuilderTutorial::SetTutorialFinished(bool finished) {
  if (finished) SetEnabled(false);
  engine::PreferenceStore& store = engine::Preferences::Of(GetRuntime()).Store();
  store.SetInt(FINISHED_KEY, finished ? 1 : 0);
  store.Save();
}

void CityBuilderTutorial::OnLevelLoaded() {
  // A lesson under way carries on over a new level.
  if (Enabled()) return;
  const RemoteConfig& remote = RemoteConfig::Of(GetRuntime());
  const SaveGameManager* save = SaveGameManager::Instance();
  // The level limit is inclusive: with a minimum of 5, a saved level of 4 returns here and 5
  // starts the lesson.
  if (!remote.UseCityBuilder() || IsTutorialFinished() || !save || save->Level() < remote.CityBuilderMinLevel()) {
    return;
  }
  engine::StartRoutine(*this, TutorialRoutine());
}

engine::Routine CityBuilderTutorial::TutorialRoutine() {
  const Meta::ShownCity& city = Meta::ShownCity::Of(GetRuntime());
  // Outside the run mode RunReady stays false, so the wait below would have nothing to end it.
  if (!city.InRunMode()) co_return;
  co_await engine::WaitUntil([&city] { return city.RunReady(); });

  // Enabling comes after the wait because it raises the tutorial flag, which must not be up while
  // the run mode is still entering.
  SetEnabled(true);
  const Meta::CityMap* map = city.Map();
  const engine::Ref<Meta::CityMapItem> building(map ? FirstAffordable(*map) : nullptr);
  // Each lookup runs only if the one before it succeeded. The single test of overlay and view
  // below therefore also covers a missing map, building or button, and button is not null past it.
  Meta::UIOpenCityBuilderButton* button = building ? OpenButton() : nullptr;
  const engine::Ref<Game::UI::UITutorial> overlay(button ? Game::UI::UITutorial::Instance() : nullptr);
  const engine::Ref<Meta::UiCityMap> view(city.View());
  if (!overlay || !view) {
    SetEnabled(false);
    co_return;
  }
  if (auto* rect = button->GetComponent<engine::RectTransform>()) {
    // With an anchored x of 100 and a width of 60 the first offset is 100 - 30 = 70.
    overlay->HighlightUI(*rect, rect->AnchoredPosition().x - rect->Size().x / 2.0f, 0.0f);
  }
  overlay->ShowMessage(OPEN_MESSAGE);
  overlay->SetMessageAboveHighlight();
  co_await WaitEvent(view->Opened());

  co_await engine::WaitForEndOfFrame();
  // Two waits have passed since these were looked up, so both are tested again before use.
  if (!view || !overlay) {
    SetEnabled(false);
    co_return;
  }
  overlay->HideHighlight();
  overlay->HideMessage();
  Meta::UiCityMapItemCard* picked = nullptr;
  for (const engine::Ref<Meta::UiCityMapItemCard>& card : view->Cards()) {
    if (card && card->Owner().ActiveInHierarchy() && card->Item() == building.Get()) {
      picked = card.Get();
      break;
    }
  }
  if (!picked) {
    SetEnabled(false);
    co_return;
  }
  // Holds just the cards switched off here. A card that was already off is not recorded, so the
  // restore at the end does not turn it on.
  std::vector<engine::Ref<engine::SceneObject>> hidden;
  for (const engine::Ref<Meta::UiCityMapItemCard>& card : view->Cards()) {
    if (!card || card.Get() == picked || !card->Owner().ActiveSelf()) continue;
    card->Owner().SetActive(false);
    hidden.emplace_back(&card->Owner());
  }
  overlay->ShowMessage(BUY_MESSAGE);
  // Closing the view before buying ends the lesson unfinished: the player is never left without touch.
  bought = false;
  // Cleared before the listeners connect: a true left from an earlier lesson would end the loop
  // before its first frame.
  viewClosed = false;
  const engine::Ref<engine::RectTransform> cardRect(picked->GetComponent<engine::RectTransform>());
  {
    // Both connections end with this block, before the cards are shown again.
    const engine::ScopedConnection boughtConnection =
        view->AnyBuildingBought().Connect(engine::Listener<>::Bind(this, &CityBuilderTutorial::OnBought));
    const engine::ScopedConnection closedConnection =
        view->Closed().Connect(engine::Listener<>::Bind(this, &CityBuilderTutorial::OnViewClosed));
    // The ring follows the card: a view just opened still settles its cards under their buildings.
    while (!bought && !viewClosed && overlay) {
      if (cardRect) overlay->HighlightUI(*cardRect, 0.0f, 0.0f);
      overlay->SetMessageAboveHighlight();
      co_await engine::NextFrame();
    }
  }

  // The loop also ends when the overlay is gone, so it may be empty here.
  if (overlay) {
    overlay->HideHighlight();
    overlay->HideMessage();
  }
  for (const engine::Ref<engine::SceneObject>& card : hidden) {
    if (card) card->SetActive(true);
  }
  // Only bought decides: if the purchase and the closing fall between the same two checks, the
  // lesson still counts as finished.
  if (bought) {
    SetTutorialFinished(true);
  } else {
    SetEnabled(false);
  }
}

// Notices only a raise that comes after the call. The one eventRaised flag serves every wait, so
// two of them must not overlap on the same component.
engine::Routine CityBuilderTutorial::WaitEvent(engine::Event<>& event) {
  eventRaised = false;
  const engine::ScopedConnection connection =
      event.Connect(engine::Listener<>::Bind(this, &CityBuilderTutorial::OnEventRaised));
  co_await engine::WaitUntil([this] { return eventRaised; });
}

}  // namespace PelkoBase::Tutorials
