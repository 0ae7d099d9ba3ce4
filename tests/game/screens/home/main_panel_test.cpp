// The home panel in the main scene: what shows by level, level type and city
// builder; the options round trip; the cash counter's exact digits.

#include "game/screens/home/main_panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/framework/ui/ui_manager.h"
#include "game/screens/home/options_overlay.h"
#include "game/screens/home/world_overlay.h"
#include "tests/game/screens/home/home_fixture.h"
#include "tests/support/case_names.h"

namespace {

using home_test::HomeTest;

// Enters the main scene at a chosen level and compares what is on screen with a table row or an
// expected value. Remote values are set before EnterHome, so the scene loads with them, and the
// panel is looked up again after a step that loads another level. An object counts as shown only
// if its parents are active too; the strip is asked through the UI manager.
bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }

bool StripShown() {
  WorldOverlay* strip = nullptr;
  // If the manager has no strip the left side is false and the null pointer is never used, so a
  // missing strip counts as hidden.
  return PelkoBase::UiManager::Instance()->TryGetOverlay(strip) && strip->IsVisible();
}

// One row: level, bonus and cityBuilder are the input, the rest is what must show. cashAndUpgrades
// covers the cash counter and every object in the hide list, which are expected to appear
// together.
struct VisibilityCase {
  const char* name;
  int level;
  bool bonus;
  bool cityBuilder;
  bool cashAndUpgrades;
  bool strip;
  bool cityBuilderButton;
};

// googletest picks this up when it prints a parameter, so a failure shows the row's name instead
// of its bytes.
void PrintTo(const VisibilityCase& c, std::ostream* os) { *os << c.name; }

class HomeVisibility : public HomeTest, public testing::WithParamInterface<VisibilityCase> {};

TEST_P(HomeVisibility, FollowsTheLevelItsTypeAndTheCityBuilder) {
  const VisibilityCase& c = GetParam();
  // The minimum of 6 falls between the rows: at level 5 the city builder is on but its button is
  // hidden, at 6 and 7 it shows.
  SetRemote({{"B_USE_CITY_BUILDER", c.cityBuilder}, {"I_CITY_BUILDER_MIN_LEVEL", 6}});
  MainPanel* panel = &EnterHome(c.level);
  if (c.bonus) {
    // The bonus level is entered from the loaded level and loads in its turn, so the panel found
    // before is not used again.
    mode->goToBonusLevel->SetAndInvoke(true);
    RunUntilLoaded(*mode);
    panel = Current<MainPanel>();
    ASSERT_NE(panel, nullptr);
  }
  EXPECT_EQ(Shown(engine::Ref<engine::SceneObject>(&panel->uiMoney->Owner())), c.cashAndUpgrades);
  const auto& list = c.cityBuilder ? panel->hideOnCityBuilder : panel->hideOnOverlays;
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(list.empty());
  for (const engine::Ref<engine::SceneObject>& object : list) EXPECT_EQ(Shown(object), c.cashAndUpgrades);
  EXPECT_TRUE((c.cityBuilder ? panel->hideOnOverlays : panel->hideOnCityBuilder).empty());
  EXPECT_EQ(StripShown(), c.strip);
  EXPECT_EQ(Shown(panel->cityBuilderButton), c.cityBuilderButton);
  runtime.RunFrames(10, DT);  // the finish places the level's island on the level's first frames
  EXPECT_EQ(Shown(panel->openMetaButton), !c.cityBuilder && !c.bonus);
}

INSTANTIATE_TEST_SUITE_P(Levels, HomeVisibility,
                         testing::Values(VisibilityCase{"FirstLevel", 1, false, false, false, true, false},
                                         VisibilityCase{"SecondLevel", 2, false, false, true, true, false},
                                         VisibilityCase{"BonusLevel", 3, true, false, false, false, false},
                                         VisibilityCase{"CityBuilderNextLevel5", 5, false, true, true, true, false},
                                         VisibilityCase{"CityBuilderNextLevel6", 6, false, true, true, true, true},
                                         VisibilityCase{"CityBuilderNextLevel7", 7, false, true, true, true, true}),
                         test_support::PrintedName());

TEST_F(HomeTest, TheStripGoesWithThePanel) {
  EnterHome(3);
  EXPECT_TRUE(StripShown());
  mode->gameState->SetAndInvoke(GameState::Ingame);
  runtime.Frame(DT);
  EXPECT_EQ(Current<MainPanel>(), nullptr);
  EXPECT_FALSE(StripShown());
}

// Closing the options puts back what the panel showed: on the first level the
// upgrades stay hidden.
class OptionsRoundTrip : public HomeTest, public testing::WithParamInterface<int> {};

TEST_P(OptionsRoundTrip, ClosingTheOptionsRestoresTheLists) {
  const int level = GetParam();
  const bool shown = level > 1;
  MainPanel& panel = EnterHome(level);
  panel.optionsButton->Click();
  OptionsOverlay* options = nullptr;
  ASSERT_TRUE(PelkoBase::UiManager::Instance()->TryGetOverlay(options));
  ASSERT_TRUE(options->IsVisible());
  EXPECT_FALSE(Shown(panel.hideOnOverlays.front()));
  options->backButton->Click();
  EXPECT_FALSE(options->IsVisible());
  EXPECT_EQ(Shown(panel.hideOnOverlays.front()), shown);
}

INSTANTIATE_TEST_SUITE_P(Levels, OptionsRoundTrip, testing::Values(1, 2), test_support::PrintedName());

// Cash is a 64-bit integer: every digit shows, past what a float or an int holds.
TEST_F(HomeTest, TheCashCounterShowsExactDigits) {
  MainPanel& panel = EnterHome(2);
  // 16777217 is 2^24 + 1, the first whole number a float cannot hold; 2147483648 is one past the
  // int maximum; 9007199254740993 is 2^53 + 1, which a double would round as well.
  for (const std::int64_t cash : {std::int64_t{0}, std::int64_t{16777217}, std::int64_t{2147483648},
                                  std::int64_t{9007199254740993}, std::numeric_limits<std::int64_t>::max()}) {
    Save().SetCash(cash);
    runtime.Frame(DT);
    EXPECT_EQ(panel.uiMoney->text->text, std::to_string(cash));
  }
}

}  // namespace
