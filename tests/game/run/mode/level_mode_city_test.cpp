// The city in the main scene: the run mode binds it to the saved game, the city
// view's opening and closing switch the run view and the game state, and while
// the city is shown the cards follow their buildings.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/camera.h"
#include "game/app/main/main.h"
#include "game/meta/city/city_map.h"
#include "game/meta/city/city_map_gain.h"
#include "game/meta/city/ui_city_map.h"
#include "tests/game/run/mode/main_scene_fixture.h"

namespace {

// Loads the main scene with a chosen set of saved buildings and checks the city through the run
// mode's accessors. EnterWithCity writes the save, enters level 6 and waits for the load to end,
// so each test starts from a settled scene. The tests then read the bound city data, open and
// close the city view, or compare card positions with their buildings.
class LevelModeCity : public run_mode_test::MainSceneTest {
 protected:
  LevelMode& EnterWithCity(const nlohmann::json& buildings) {
    // The save has to be on disk before Enter. The stream is a temporary, so it is flushed and
    // closed at the end of this statement.
    std::ofstream(data / SaveGameManager::FILE_NAME)
        << nlohmann::json{{SaveGameManager::CITY_MAP_TAG, {{"buildings", buildings}}}}.dump();
    LevelMode& mode = Enter(6);
    RunUntilLoaded(mode);
    return mode;
  }
};

TEST_F(LevelModeCity, TheSceneHandsTheRunModeItsCityBoundToTheSave) {
  LevelMode& mode = EnterWithCity({{"city.lemonade", 2}});
  ASSERT_NE(mode.CityMap(), nullptr);
  ASSERT_NE(mode.UiCityMap(), nullptr);
  ASSERT_NE(mode.CityMapGain(), nullptr);
  const auto& items = mode.CityMap()->Items();
  // Guards the items[0] reads below; the saved level 2 must come back from that first item.
  ASSERT_GE(items.size(), 8u);
  EXPECT_EQ(mode.CityMap()->Ledger(), SaveGameManager::Instance());
  EXPECT_TRUE(items[0]->Data().IsUnlocked());
  EXPECT_EQ(items[0]->Data().UpgradeLevel(), 2);
  EXPECT_GT(mode.CityMap()->totalGain->Value(), 0);
  EXPECT_FALSE(mode.CityMapGain()->CanClaim()) << "a fresh install starts its first period";
}

TEST_F(LevelModeCity, OpeningTheCityHidesTheRunAndClosingItBringsItBack) {
  // An explicit empty object, because plain {} would make a JSON null.
  LevelMode& mode = EnterWithCity(nlohmann::json::object());
  PelkoBase::Meta::UiCityMap& view = *mode.UiCityMap();
  engine::SceneObject& mainCamera = Main::Instance()->mainCamera->Owner();
  // Makes sure the camera starts active, so that finding it inactive later is the work of Open. No
  // frame runs between the calls and the checks: the switch must be immediate both ways.
  ASSERT_TRUE(mainCamera.ActiveSelf());

  view.Open();
  EXPECT_EQ(mode.gameState->Value(), GameState::CityBuilder);
  EXPECT_FALSE(mainCamera.ActiveSelf());
  EXPECT_FALSE(mode.touchInput->Enabled());
  EXPECT_EQ(engine::Camera::Active(runtime), view.cityCamera.Get());

  view.Close();
  EXPECT_EQ(mode.gameState->Value(), GameState::Start);
  EXPECT_TRUE(mainCamera.ActiveSelf());
  EXPECT_TRUE(mode.touchInput->Enabled());
}

TEST_F(LevelModeCity, WhileTheCityIsShownEveryCardStandsAtItsBuilding) {
  LevelMode& mode = EnterWithCity(nlohmann::json::object());
  PelkoBase::Meta::UiCityMap& view = *mode.UiCityMap();
  view.Open();
  // Gives the cards a few frames to move to their buildings before they are measured.
  RunSeconds(0.1f);
  ASSERT_EQ(view.Cards().size(), mode.CityMap()->Items().size());
  for (const auto& card : view.Cards()) {
    ASSERT_TRUE(card->Item());
    engine::RectTransform& rt = *card->Owner().GetComponent<engine::RectTransform>();
    // The building's world position, converted to the card container's space, is where the card's
    // anchor should be, within 0.5 on each axis.
    const engine::Vec2 expected =
        view.GetLocalPositionInRect(card->Item()->GetTransform().Position(), *view.cardContainer);
    EXPECT_NEAR(rt.AnchoredPosition().x, expected.x, 0.5f) << card->Owner().Name();
    EXPECT_NEAR(rt.AnchoredPosition().y, expected.y, 0.5f) << card->Owner().Name();
    // Every card lies on the screen, clear of the bar at the top.
    const engine::UiRect container = view.cardContainer->LocalRect();
    EXPECT_GT(expected.x, container.min.x) << card->Owner().Name();
    EXPECT_LT(expected.x, container.min.x + container.size.x) << card->Owner().Name();
    // Keeps 200 units free at both ends: a container from -960 with height 1920 allows y between
    // -760 and 760.
    EXPECT_GT(expected.y, container.min.y + 200.0f) << card->Owner().Name();
    EXPECT_LT(expected.y, container.min.y + container.size.y - 200.0f) << card->Owner().Name();
  }
}

}  // namespace
