// The shipped collectible screens in the real main scene: the home panel's
// button opens the shop over hidden lists and gets them back on close; the
// shop has a button per pair and side, as many as the track pickups have
// looks; the end-of-level step displays every pair after the first.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/framework/ui/ui_manager.h"
#include "game/screens/collectibles/collectible_overlay.h"
#include "game/screens/collectibles/game_done_collectibles.h"
#include "game/screens/end_flow/game_done_panel.h"
#include "tests/game/screens/home/home_fixture.h"

namespace home_test {
namespace {

using CollectType = CollectibleButton::CollectType;

class CollectibleScreens : public HomeTest {
 protected:
  static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }
};

TEST_F(CollectibleScreens, TheHomeButtonOpensTheShopOverTheHiddenListsAndClosingGetsThemBack) {
  MainPanel& panel = EnterHome(3);
  ASSERT_TRUE(panel.collectiblesButton);
  ASSERT_TRUE(panel.collectiblesButton->Owner().ActiveInHierarchy());
  panel.collectiblesButton->Click();
  CollectibleOverlay* shop = nullptr;
  ASSERT_TRUE(PelkoBase::UiManager::Instance()->TryGetOverlay(shop));
  EXPECT_TRUE(shop->IsVisible());
  for (const auto& object : panel.hideOnOverlays) EXPECT_FALSE(Shown(object)) << object->Name();
  shop->closeButton->Click();
  EXPECT_FALSE(shop->IsVisible());
  for (const auto& object : panel.hideOnOverlays) EXPECT_TRUE(Shown(object)) << object->Name();
}

TEST_F(CollectibleScreens, TheFirstLevelKeepsTheButtonHidden) {
  MainPanel& panel = EnterHome(1);
  ASSERT_TRUE(panel.collectiblesButton);
  EXPECT_FALSE(panel.collectiblesButton->Owner().ActiveInHierarchy());
}

TEST_F(CollectibleScreens, TheShopHasAButtonPerPairAndSideAndTheStepADisplayPerPairAfterTheFirst) {
  EnterHome(3);
  const int pairs = Save().TotalCollectPairs();
  EXPECT_GE(pairs, 6);
  CollectibleOverlay* shop = PelkoBase::UiManager::Instance()->ShowOverlay<CollectibleOverlay>();
  ASSERT_NE(shop, nullptr);
  for (auto [side, buttons] :
       {std::pair{CollectType::Negative, &shop->negButtons}, std::pair{CollectType::Positive, &shop->posButtons}}) {
    ASSERT_EQ(static_cast<int>(buttons->size()), pairs);
    for (int i = 0; i < pairs; ++i) {
      const CollectibleButton& button = *(*buttons)[static_cast<std::size_t>(i)];
      EXPECT_EQ(button.Side(), side);
      EXPECT_EQ(button.Index(), i);
      EXPECT_EQ(button.Owner().GetComponent<engine::Button>()->IsInteractable(), i == 0) << "only pair 0 is unlocked";
    }
  }
  GameDonePanel* panel = PelkoBase::UiManager::Instance()->ShowPanel<GameDonePanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->collectibles);
  EXPECT_EQ(static_cast<int>(panel->collectibles->collectibles.size()), pairs - 1);
}

}  // namespace
}  // namespace home_test
