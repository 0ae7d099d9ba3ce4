/*
 * Checks that a building's star row and gain label follow its purchases, its saved level and its
 * binding to the ledger. Decorate() builds the scene, binds the map and then activates the root.
 * After that a test buys through Data(0) or changes the binding or the enabled state, and reads
 * the outcome from StarsShown(), the label's text and the count of refresh events. A saved record
 * has to be in the ledger before Decorate(), because Bind() runs inside it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/meta/city/city_building.h"
#include "game/meta/city/city_building_stars.h"
#include "game/meta/city/ui_city_building_info.h"
#include "tests/game/meta/city/city_map_fixture.h"

namespace {

using PelkoBase::Meta::CityBuilding;
using PelkoBase::Meta::CityBuildingStars;
using PelkoBase::Meta::UICityBuildingInfo;

// One building of the city decorated with three stars under a star row and a gain label.
class CityDecorations : public city_test::CityFixture {
 protected:
  // Binds before the root goes active, the reverse of the fixture's Start(), so the building has
  // its data the first time it shows.
  void Decorate() {
    Build({"cafe"});
    engine::SceneObject& house = map->items[0]->Owner();
    engine::SceneObject& row = runtime.CreateChild(house, "Stars");
    // The row and the label start hidden, so a test that later finds them active knows the
    // building turned them on.
    row.SetActive(false);
    stars = &row.AddComponent<CityBuildingStars>();
    for (int i = 0; i < 3; ++i) stars->stars.emplace_back(&runtime.CreateChild(row, "Star"));

    engine::SceneObject& label = runtime.CreateObject("Label");
    label.SetActive(false);
    label.AddComponent<engine::RectTransform>();
    info = &label.AddComponent<UICityBuildingInfo>();
    text = &runtime.CreateChild(label, "Gain").AddComponent<engine::Text>();
    info->gainPerHourText = engine::Ref<engine::Text>(text);

    building = &house.AddComponent<CityBuilding>();
    building->item = map->items[0];
    building->info = engine::Ref<UICityBuildingInfo>(info);
    info->building = engine::Ref<CityBuilding>(building);
    // Connected before the root is activated, so the refresh of the first showing is counted too.
    refreshes = building->OnRefreshed().Connect(engine::Listener<>([this] { ++refreshed; }));
    map->Bind(ledger);
    root->SetActive(true);
  }
  // Reads the state in the hierarchy: a star that is active itself still counts as hidden while
  // its row or the city root is inactive.
  std::vector<bool> StarsShown() const {
    std::vector<bool> shown;
    for (const auto& star : stars->stars) shown.push_back(star->ActiveInHierarchy());
    return shown;
  }

  CityBuildingStars* stars = nullptr;
  UICityBuildingInfo* info = nullptr;
  engine::Text* text = nullptr;
  CityBuilding* building = nullptr;
  engine::ScopedConnection refreshes;
  int refreshed = 0;
};

TEST_F(CityDecorations, ALockedBuildingShowsNoStarsAndNoLabel) {
  Decorate();
  EXPECT_FALSE(stars->Owner().ActiveSelf());
  EXPECT_FALSE(info->Owner().ActiveSelf());
  EXPECT_EQ(refreshed, 1);
}

TEST_F(CityDecorations, EveryPurchaseRefreshesTheStarsAndTheLabel) {
  Decorate();
  ledger.cash = 100000;
  // Gains are 0.75 of the unlock plus 0.75 of the latest upgrade price. The upgrades cost 1500,
  // 2200 and 3100, so the label goes 750, 750 + 1125 = 1875, 750 + 1650 = 2400, 750 + 2325 = 3075.
  const struct {
    bool (PelkoBase::Meta::CityMapItemData::*buy)();
    std::vector<bool> stars;
    const char* gain;
  } steps[] = {
      {&PelkoBase::Meta::CityMapItemData::Unlock, {false, false, false}, "750"},
      {&PelkoBase::Meta::CityMapItemData::Upgrade, {true, false, false}, "1875"},
      {&PelkoBase::Meta::CityMapItemData::Upgrade, {true, true, false}, "2400"},
      {&PelkoBase::Meta::CityMapItemData::Upgrade, {true, true, true}, "3075"},
  };
  // Starts at one for the refresh made by Decorate(); each purchase must then add exactly one,
  // without a frame being run.
  int expectedRefreshes = 1;
  for (const auto& step : steps) {
    ASSERT_TRUE((Data(0).*step.buy)());
    ++expectedRefreshes;
    EXPECT_TRUE(stars->Owner().ActiveSelf());
    EXPECT_EQ(StarsShown(), step.stars) << "level " << Data(0).UpgradeLevel();
    EXPECT_TRUE(info->Owner().ActiveSelf());
    EXPECT_EQ(text->text, step.gain) << "level " << Data(0).UpgradeLevel();
    EXPECT_EQ(refreshed, expectedRefreshes);
  }
}

TEST_F(CityDecorations, ABuildingUnlockedInTheSaveIsDecoratedWhenItShows) {
  ledger.record.buildings = {{"cafe", 2}};
  Decorate();
  EXPECT_EQ(StarsShown(), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(text->text, "2400");
}

TEST_F(CityDecorations, ACityBoundAfterItShowsIsDecoratedAtTheNextFrame) {
  ledger.record.buildings = {{"cafe", 1}};
  Decorate();
  // Losing the ledger hides the label by the next frame, which gives the later Bind() a visible
  // change to make.
  map->Unbind();
  runtime.Frame(1.0 / 60.0);
  EXPECT_FALSE(info->Owner().ActiveSelf());
  const int before = refreshed;
  map->Bind(ledger);
  runtime.Frame(1.0 / 60.0);
  EXPECT_EQ(refreshed, before + 1);
  EXPECT_EQ(StarsShown(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(info->Owner().ActiveSelf());
  EXPECT_EQ(text->text, "1875");
}

TEST_F(CityDecorations, ADisabledBuildingStopsFollowingItsPurchases) {
  Decorate();
  building->SetEnabled(false);
  ledger.cash = 100000;
  ASSERT_TRUE(Data(0).Unlock());
  EXPECT_FALSE(info->Owner().ActiveSelf());
  // Enabling catches up at once with the purchase missed meanwhile; no frame runs before the label
  // is read.
  building->SetEnabled(true);
  EXPECT_TRUE(info->Owner().ActiveSelf());
  EXPECT_EQ(text->text, "750");
}

TEST(CityBuildingStarsCount, ShowsStarsUpToTheCount) {
  engine::Runtime runtime;
  auto& stars = runtime.CreateObject("Stars").AddComponent<CityBuildingStars>();
  for (int i = 0; i < 3; ++i) stars.stars.emplace_back(&runtime.CreateChild(stars.Owner(), "Star"));
  // Counts outside the row are legal: -1 shows no star and 5 lights all three.
  const struct {
    int count;
    std::vector<bool> shown;
  } cases[] = {
      {-1, {false, false, false}}, {0, {false, false, false}}, {2, {true, true, false}}, {5, {true, true, true}}};
  for (const auto& c : cases) {
    stars.SetCount(c.count);
    std::vector<bool> shown;
    for (const auto& star : stars.stars) shown.push_back(star->ActiveSelf());
    EXPECT_EQ(shown, c.shown) << c.count;
  }
}

}  // namespace
