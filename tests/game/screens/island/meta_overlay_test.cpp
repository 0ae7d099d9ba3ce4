// The island overlay in the real main scene: opened from the home panel it
// focuses the level's island, its random unlock, and the items a save owns
// standing on the island of a loaded level.

#include "game/screens/island/meta_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/fingers.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/ads/rewarded_video_button.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/utils/global_random.h"
#include "game/meta/island/buyable_item_instance.h"
#include "game/run/levels/level_base.h"
#include "game/track/island/island.h"
#include "tests/game/screens/home/home_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"

namespace {

using UI::Meta::MetaOverlay;

// Adds the island to the home scene. The tests call EnterIsland first, open the overlay from the
// panel, and press the video buttons against the fake ads, whose outcome and readiness they set
// beforehand. Remote switches are set before entering.
class IslandOverlayTest : public home_test::HomeTest {
 protected:
  /// The home panel at the level, with the level's island placed (it comes on the level's first frames).
  MainPanel& EnterIsland(int level) {
    MainPanel& panel = EnterHome(level);
    // The loop ends at the first frame with a shown island and gives up after 30, so a level that
    // places none fails the check below instead of hanging.
    for (int i = 0; i < 30 && !ShownIsland::Of(runtime).Get(); ++i) runtime.Frame(DT);
    island = dynamic_cast<Island*>(ShownIsland::Of(runtime).Get());
    EXPECT_NE(island, nullptr);
    // The island registered as shown and the one the level holds must be the same object;
    // otherwise the tests would watch an island that the overlay does not use.
    EXPECT_EQ(island, mode->Level()->GetIsland());
    return panel;
  }

  // Gives null until the overlay has been created, so the helpers that dereference the result may
  // be used only after it was opened.
  MetaOverlay* Overlay() {
    MetaOverlay* overlay = nullptr;
    return PelkoBase::UiManager::Instance()->TryGetOverlay(overlay) ? overlay : nullptr;
  }

  MetaData& Catalogue() { return *Main::Instance()->MetaData(); }
  void OwnAllBut(int left) {
    const auto& items = Catalogue().buyableItems;
    // Unlocks from the front and leaves the last items. The sum on the left side avoids
    // subtracting from an unsigned size, which would wrap when there are fewer items than should
    // be left. With five items and left = 2, indices 0 to 2 are unlocked.
    for (std::size_t i = 0; i + left < items.size(); ++i) Catalogue().UnlockItem(items[i], Save());
  }
  // The ids come in catalogue order, which lets a test use a random draw as an index into this
  // list.
  std::vector<std::string> UnownedIds() {
    std::vector<std::string> ids;
    for (const auto& item : Catalogue().buyableItems) {
      if (!item->IsBought(Save())) ids.push_back(item->internalId);
    }
    return ids;
  }
  PelkoBase::RewardedVideoButton& RandomUnlock() {
    return *Overlay()->unlockRandom->GetComponent<PelkoBase::RewardedVideoButton>();
  }
  // An unset reference counts as not shown, and a hidden parent hides the object too.
  static bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }

  Island* island = nullptr;
};

TEST_F(IslandOverlayTest, TheHomeButtonOpensTheFocusedIslandAndBackClosesIt) {
  MainPanel& panel = EnterIsland(2);
  ASSERT_TRUE(Shown(panel.openMetaButton));
  panel.openMetaButton->GetComponent<engine::Button>()->Click();
  MetaOverlay* overlay = Overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->IsVisible());
  EXPECT_TRUE(island->IsFocused());
  EXPECT_TRUE(island->islandCam->Owner().ActiveSelf());
  EXPECT_EQ(overlay->Buttons().size(), 3u);  // made, and hidden until given an item
  for (const auto& button : overlay->Buttons()) EXPECT_FALSE(button->Owner().ActiveSelf());
  for (const auto& object : panel.hideOnOverlays) EXPECT_FALSE(Shown(object));

  // Declared before the connection that captures it by reference, so it is still alive when the
  // connection ends.
  int closed = 0;
  const engine::ScopedConnection watch = overlay->Closed.Connect(engine::Listener<>([&closed] { ++closed; }));
  overlay->closeButton->Click();
  EXPECT_FALSE(overlay->IsVisible());
  EXPECT_FALSE(island->IsFocused());
  EXPECT_FALSE(island->islandCam->Owner().ActiveSelf());
  // Closing must raise the event once, not once for the button and again for the hiding.
  EXPECT_EQ(closed, 1);
  for (const auto& object : panel.hideOnOverlays) EXPECT_TRUE(Shown(object));
}

TEST_F(IslandOverlayTest, TheCityBuilderHasNoIslandButton) {
  SetRemote({{"B_USE_CITY_BUILDER", true}});
  MainPanel& panel = EnterHome(2);
  // Waits as many frames as EnterIsland allows for the island, so that a button appearing late
  // would still be caught.
  runtime.RunFrames(30, DT);
  EXPECT_FALSE(Shown(panel.openMetaButton));
}

TEST_F(IslandOverlayTest, WithoutTheRunModesIslandItFailsToFocus) {
  EnterIsland(2);
  // Only the registration is cleared. The island itself still exists, so the test can check that
  // the overlay leaves it unfocused.
  ShownIsland::Of(runtime).Clear();
  // The expectation has to be in place before the overlay is shown, because showing it is what
  // logs the error.
  test_support::ExpectErrorLog("Failed to get level mode");
  MetaOverlay* overlay = PelkoBase::UiManager::Instance()->ShowOverlay<MetaOverlay>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->IsVisible());
  EXPECT_FALSE(island->IsFocused());
  EXPECT_FALSE(Shown(overlay->unlockRandom));
  overlay->Hide();
  EXPECT_FALSE(island->IsFocused());
}

// The pick is the global generator's: the test draws it from a copy first.
TEST_F(IslandOverlayTest, TheRandomUnlockPicksAnUnownedItemUntilNoneIsLeft) {
  SetRemote({{"B_ISLAND_UNLOCK_RV", true}});
  MainPanel& panel = EnterIsland(2);
  OwnAllBut(2);
  const std::vector<std::string> unowned = UnownedIds();
  panel.OnShowMetaClicked();
  MetaOverlay& overlay = *Overlay();
  ASSERT_TRUE(Shown(overlay.unlockRandom));

  PelkoBase::GlobalRandom().Seed(7);
  // Copying after the seeding gives a generator in the same state. Drawing from the copy does not
  // advance the global one, so the press below gets the same number, as long as nothing else draws
  // in between.
  engine::Random script = PelkoBase::GlobalRandom();
  const std::string expected = unowned[script.Range(0, 2)];
  RandomUnlock().Press();
  EXPECT_EQ(ads->shown.back(), "IslandUnlockRandom");
  // Two items were unowned, and one remains. That it is not the expected one proves that the
  // expected one was unlocked.
  EXPECT_EQ(UnownedIds().size(), 1u);
  EXPECT_NE(UnownedIds().front(), expected);
  EXPECT_TRUE(island->IsFocused());
  EXPECT_TRUE(Shown(overlay.unlockRandom));

  // Calls the reward handler directly, without a video. It takes the last item, and with nothing
  // left to win the button has to go.
  overlay.OnUnlockRandomRewarded();
  EXPECT_TRUE(UnownedIds().empty());
  EXPECT_FALSE(Shown(overlay.unlockRandom));
}

TEST_F(IslandOverlayTest, AFailedRandomUnlockVideoUnlocksNothing) {
  SetRemote({{"B_ISLAND_UNLOCK_RV", true}});
  MainPanel& panel = EnterIsland(2);
  panel.OnShowMetaClicked();
  const std::size_t before = UnownedIds().size();
  // The video is still asked for, as the recorded placement shows, but it ends without a reward.
  // The number of unowned items stays the same and the offer remains open for another try.
  ads->rewardedSucceeds = false;
  RandomUnlock().Press();
  EXPECT_EQ(ads->shown.back(), "IslandUnlockRandom");
  EXPECT_EQ(UnownedIds().size(), before);
  EXPECT_TRUE(Shown(Overlay()->unlockRandom));
}

// Each case takes away one of the two conditions and keeps the other, so a failure tells which of
// them was ignored.
struct HiddenCase {
  const char* name;
  bool remote;
  bool ready;
};

void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }

class RandomUnlockHidden : public IslandOverlayTest, public testing::WithParamInterface<HiddenCase> {};

TEST_P(RandomUnlockHidden, WithoutItsSwitchOrAVideo) {
  SetRemote({{"B_ISLAND_UNLOCK_RV", GetParam().remote}});
  MainPanel& panel = EnterIsland(2);
  // Set before the overlay is opened, so that the offer is decided with this readiness.
  ads->rewardedReady = GetParam().ready;
  panel.OnShowMetaClicked();
  EXPECT_FALSE(Shown(Overlay()->unlockRandom));
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomUnlockHidden,
                         testing::Values(HiddenCase{"SwitchOff", false, true}, HiddenCase{"NoVideo", true, false}),
                         test_support::PrintedName());

// The last item unlocked through its own spot: the random unlock must not offer a video for nothing.
TEST_F(IslandOverlayTest, TheRandomUnlockHidesWhenTheLastItemIsUnlockedElsewhere) {
  SetRemote({{"B_ISLAND_UNLOCK_RV", true}});
  MainPanel& panel = EnterIsland(2);
  OwnAllBut(1);
  panel.OnShowMetaClicked();
  ASSERT_TRUE(Shown(Overlay()->unlockRandom));
  for (const auto& instance : island->Items()) {
    // One item is unowned, so a single button is pressed. This path goes through the island's own
    // spot, and the overlay has to learn of the unlock without its random button being used.
    if (!instance->Item()->IsBought(Save())) instance->RvButton()->Press();
  }
  EXPECT_TRUE(UnownedIds().empty());
  EXPECT_FALSE(Shown(Overlay()->unlockRandom));
}

// A finger on the island button is the button's: the overlay opens and the run waits.
TEST_F(IslandOverlayTest, TappingTheIslandButtonOpensTheOverlayWithoutStartingTheRun) {
  MainPanel& panel = EnterIsland(2);
  runtime.RunFrames(10, DT);
  const engine::RectTransform& rect = *panel.openMetaButton->GetComponent<engine::RectTransform>();
  // The position of this canvas element serves directly as the screen point. The item marker in
  // the next test is in the world and needs the camera's projection instead.
  const engine::Vec2 screen = engine::Vec2(rect.GetTransform().Position());
  engine::Fingers& fingers = engine::Fingers::Of(runtime);
  fingers.Press(1, screen);
  // Press and release are kept in separate frames, so that the tap is seen as a finger going down
  // and then up.
  runtime.Frame(DT);
  fingers.Release(1, screen);
  runtime.Frame(DT);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_TRUE(Overlay()->IsVisible());
  // The same touch would start the run if the button did not claim it. The state still being Start
  // shows that it did.
  EXPECT_EQ(mode->gameState->Value(), GameState::Start);
}

// A tap on an item's marker plays its video; a tap on the overlay's own buttons is theirs.
TEST_F(IslandOverlayTest, ATapOnAnUnownedItemPlaysItsVideo) {
  MainPanel& panel = EnterIsland(2);
  panel.OnShowMetaClicked();
  runtime.RunFrames(150, DT);  // the shot settles on the island
  BuyableItemInstance* spot = nullptr;
  for (const auto& instance : island->Items()) {
    // Keeps the last unowned spot; any one would do for the tap.
    if (!instance->Item()->IsBought(Save())) spot = instance.Get();
  }
  ASSERT_NE(spot, nullptr);
  // Taken after the shot has settled. A point projected while the camera was still moving would no
  // longer lie on the marker when the finger comes down.
  const engine::Camera* camera = engine::Camera::Active(runtime);
  ASSERT_NE(camera, nullptr);
  const engine::Vec3 screen = camera->WorldToScreenPoint(spot->RvButton()->GetTransform().Position());
  engine::Fingers& fingers = engine::Fingers::Of(runtime);
  fingers.Press(1, {screen.x, screen.y});
  runtime.Frame(DT);
  fingers.Release(1, {screen.x, screen.y});
  runtime.Frame(DT);
  // Calling back() on an empty list is undefined, so the test stops here if the tap played no
  // video.
  ASSERT_FALSE(ads->shown.empty());
  ASSERT_NE(spot->Item()->RvAddPlacement(), nullptr);
  EXPECT_EQ(ads->shown.back(), spot->Item()->RvAddPlacement()->Placement()) << "the item's own placement";
  EXPECT_TRUE(spot->Item()->IsBought(Save()));
  EXPECT_EQ(mode->gameState->Value(), GameState::Start);  // the run did not start under the overlay
}

// The overlay's unlock buttons: given an island item, one offers it while it is not owned.
TEST_F(IslandOverlayTest, AnUnlockButtonOffersItsItemUntilItIsOwned) {
  MainPanel& panel = EnterIsland(2);
  panel.OnShowMetaClicked();
  ASSERT_FALSE(Overlay()->Buttons().empty());
  BuyableItemRvButton& button = *Overlay()->Buttons().front();
  // The button starts hidden. It is activated first so that the null item has something to hide;
  // otherwise the next check would pass without any effect of SetItem.
  button.Owner().SetActive(true);
  button.SetItem(nullptr);
  EXPECT_FALSE(button.Owner().ActiveSelf());

  BuyableItemInstance& spot = *island->Items().front();
  button.SetItem(&spot);
  EXPECT_TRUE(button.Owner().ActiveSelf());
  PelkoBase::RewardedVideoButton& video = *button.Owner().GetComponentInChildren<PelkoBase::RewardedVideoButton>(true);
  EXPECT_TRUE(video.Enabled());
  // First a failed video, which must leave both the item and the button as they were, then a
  // successful one on the same button, which unlocks the item and hides the button.
  ads->rewardedSucceeds = false;
  video.Press();
  EXPECT_FALSE(spot.Item()->IsBought(Save()));
  EXPECT_TRUE(button.Owner().ActiveSelf());
  ads->rewardedSucceeds = true;
  video.Press();
  EXPECT_TRUE(spot.Item()->IsBought(Save()));
  EXPECT_FALSE(button.Owner().ActiveSelf());
}

// What the save owns stands on the next level's island, outside the overlay.
TEST_F(IslandOverlayTest, OwnedItemsStandOnTheIslandOfALoadedLevel) {
  EnterIsland(2);
  const auto& items = Catalogue().buyableItems;
  // Unlocked directly in the save while the old island is standing, with the overlay closed. The
  // restart then shows what a newly loaded level makes of the save.
  Catalogue().UnlockItem(items[3], Save());
  mode->RestartLevel();
  RunUntilLoaded(*mode);
  // The pointer still names the island of the previous level, so it is cleared before the loop
  // looks for the new one.
  island = nullptr;
  for (int i = 0; i < 30 && !island; ++i) {
    runtime.Frame(DT);
    island = dynamic_cast<Island*>(ShownIsland::Of(runtime).Get());
  }
  ASSERT_NE(island, nullptr);
  ASSERT_EQ(island->Items().size(), items.size());
  for (const auto& instance : island->Items()) {
    // Compares the item pointers: the instances on the island refer to the same catalogue objects
    // that were unlocked.
    const bool owned = instance->Item() == items[3];
    EXPECT_EQ(instance->Owner().ActiveInHierarchy(), owned) << instance->Owner().Name();
    if (owned) {
      for (const auto& renderer : instance->Renderers()) EXPECT_TRUE(renderer->IsActiveAndEnabled());
    }
  }
}

}  // namespace
