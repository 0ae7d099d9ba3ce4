// The collectible shop: each button's state by its pair (unlocked, offered
// before, never offered) and the remote switch UseSkinShopRv; unlocking
// behind the "CollectibleShop" video (watched and failed); selecting a look
// on one side; the overlay's first and later showings and its close.

#include "game/screens/collectibles/collectible_overlay.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/sdk/remote_config_client.h"
#include "tests/game/screens/collectibles/collectibles_fixture.h"

namespace collectibles_test {
namespace {

using CollectType = CollectibleButton::CollectType;

// Pairs 0 to 3 are enough for one pair of each kind: 0 open from the start, 1 unlocked, 2 offered
// and declined, 3 never offered.
constexpr int SHOWN_PAIRS = 4;

// Builds the overlay under an inactive root and leaves it hidden, so a test can first bring the
// save to the state it needs and then call ShowWith(). Looks are read from the animators, so a
// test that clicks a tile plays one frame before it asks for Selected().
class CollectibleShop : public CollectibleScene {
 protected:
  CollectibleShop() {
    engine::SceneObject& root = Object("CollectibleOverlay");
    root.SetActive(false);
    overlay = &root.AddComponent<CollectibleOverlay>();
    overlay->negativeCollectible = negative;
    overlay->positiveCollectible = positive;
    // Tiles are added by rising pair, so a button's place in its list is its pair, which Button()
    // relies on. Nothing here tells a button its side or index; the state test checks both once
    // the overlay has been shown.
    for (auto [side, name] :
         {std::pair{&overlay->negButtons, "Negative"}, std::pair{&overlay->posButtons, "Positive"}}) {
      for (int i = 0; i < SHOWN_PAIRS; ++i) {
        engine::SceneObject& tile = Object(std::string(name) + " " + std::to_string(i), &root);
        tile.AddComponent<engine::Button>();
        MakeAnimator(tile, {"Disabled", "Normal", "Selected"});
        CollectibleButton& button = tile.AddComponent<CollectibleButton>();
        button.rvOverlay = engine::Ref<engine::SceneObject>(&Object("Badge", &tile));
        side->emplace_back(&button);
      }
    }
    overlay->closeButton = MakeButton("Close", root);
    closed = overlay->overlayClosed.Connect(engine::Listener<>::Bind(this, &CollectibleShop::OnClosed));
  }
  void OnClosed() { ++closes; }

  /// Remote values, then the overlay shown and a frame played (the animators take their triggers).
  void ShowWith(bool skinShopRv) {
    // The switch is set before Show(), because the buttons take their state from it as they are
    // shown.
    engine::RemoteConfigClient::Of(*runtime).SetSourceValues({{"B_SKIN_SHOP_RV", skinShopRv}});
    overlay->Show();
    runtime->Frame(FRAME);
  }

  // The index is not checked, so pair must be from 0 to SHOWN_PAIRS - 1.
  CollectibleButton& Button(CollectType side, int pair) {
    return *(side == CollectType::Negative ? overlay->negButtons : overlay->posButtons)[static_cast<std::size_t>(pair)];
  }
  static engine::Button& Face(CollectibleButton& button) { return *button.Owner().GetComponent<engine::Button>(); }
  static const engine::Animator& Looks(CollectibleButton& button) {
    return *button.Owner().GetComponent<engine::Animator>();
  }
  /// The buttons of a side now in "Selected", by pair.
  std::vector<int> Selected(CollectType side) {
    // A list rather than one index: a check against {1} then also fails when no button, or a
    // second one, is in "Selected".
    std::vector<int> selected;
    for (int i = 0; i < SHOWN_PAIRS; ++i) {
      if (InState(Looks(Button(side, i)), "Selected")) selected.push_back(i);
    }
    return selected;
  }

  /// Pair 1 unlocked on both sides, pair 2 offered at a level end and declined, pair 3 never offered.
  void PlayThreePairs() {
    // UnlockingIndex() starts at 1. The first call unlocks that pair on both sides and moves the
    // index to 2; the second passes over pair 2 without unlocking it and leaves the index at 3.
    manager->UnlockCollectibles();
    manager->FindNextCollectibleToUnlock();
  }

  CollectibleOverlay* overlay = nullptr;
  int closes = 0;
  // Declared after closes, so it is destroyed before the counter its listener writes to.
  engine::ScopedConnection closed;
};

TEST_F(CollectibleShop, AButtonsStateFollowsItsPairAndTheRemoteSwitch) {
  PlayThreePairs();
  ASSERT_EQ(manager->UnlockingIndex(), 3);
  // Only pair 2 depends on the switch: off, it is "Disabled" without a badge; on, it can be
  // pressed and carries the badge. Pair 3 stays "Disabled" either way, and the unlocked pairs 0
  // and 1 never show a badge.
  const struct {
    bool skinShopRv;
    int pair;
    bool interactable;
    bool badge;
    const char* state;
  } cases[] = {
      {false, 1, true, false, "Selected"},  {false, 0, true, false, "Normal"},   {false, 2, false, false, "Disabled"},
      {false, 3, false, false, "Disabled"}, {true, 1, true, false, "Selected"},  {true, 0, true, false, "Normal"},
      {true, 2, true, true, "Normal"},      {true, 3, false, false, "Disabled"},
  };
  // The cases share one overlay that is not closed in between, so each showing must also replace
  // the states left by the one before.
  for (const auto& c : cases) {
    ShowWith(c.skinShopRv);
    for (CollectType side : {CollectType::Negative, CollectType::Positive}) {
      SCOPED_TRACE(testing::Message() << "rv " << c.skinShopRv << " pair " << c.pair << " side "
                                      << static_cast<int>(side));
      CollectibleButton& button = Button(side, c.pair);
      EXPECT_EQ(button.Side(), side);
      EXPECT_EQ(button.Index(), c.pair);
      EXPECT_EQ(Face(button).IsInteractable(), c.interactable);
      EXPECT_EQ(button.rvOverlay->ActiveSelf(), c.badge);
      EXPECT_TRUE(InState(Looks(button), c.state));
    }
  }
}

TEST_F(CollectibleShop, WithTheSwitchOffALockedDiscoveredButtonPlaysNoVideo) {
  PlayThreePairs();
  ShowWith(false);
  // The handler is called directly, since the button of a pair never offered is not interactable;
  // the check is on the handler itself.
  Button(CollectType::Positive, 3).OnButtonClicked();  // never offered
  EXPECT_TRUE(ads.shown.empty());
}

// The click only starts the video; the unlock follows from its answer. Unlike the end-of-level
// claim, which opens both sides of a pair, this one leaves the positive side locked and its look
// in use at 1.
TEST_F(CollectibleShop, AWatchedShopVideoUnlocksTheLookOnItsSideOnlyPutsItInUseAndWritesTheSave) {
  PlayThreePairs();
  ShowWith(true);
  Face(Button(CollectType::Negative, 2)).Click();
  EXPECT_EQ(ads.shown, std::vector<std::string>{CollectibleButton::RV_PLACEMENT});
  ads.Answer(true);
  runtime->Frame(FRAME);
  EXPECT_TRUE(manager->IsNegativeCollectibleUnlocked(2));
  EXPECT_FALSE(manager->IsPositiveCollectibleUnlocked(2));
  EXPECT_EQ(negative->Value(), 2);
  EXPECT_EQ(positive->Value(), 1);
  // Exactly {2}: the button of pair 1 has also left "Selected" on this side.
  EXPECT_EQ(Selected(CollectType::Negative), std::vector<int>{2});
  EXPECT_FALSE(Button(CollectType::Negative, 2).rvOverlay->ActiveSelf());
  EXPECT_EQ(Selected(CollectType::Positive), std::vector<int>{1});

  NewRuntime();  // the next launch, without any save in between
  Start();
  EXPECT_TRUE(manager->IsNegativeCollectibleUnlocked(2));
  EXPECT_FALSE(manager->IsPositiveCollectibleUnlocked(2));
  // The look in use comes back from the save too, not just the unlock.
  EXPECT_EQ(negative->Value(), 2);
}

// A failed video leaves pair 2 locked with its badge still on, and pair 1 in use.
TEST_F(CollectibleShop, AFailedShopVideoChangesNothing) {
  PlayThreePairs();
  ShowWith(true);
  Face(Button(CollectType::Positive, 2)).Click();
  ads.Answer(false);
  runtime->Frame(FRAME);
  EXPECT_FALSE(manager->IsPositiveCollectibleUnlocked(2));
  EXPECT_EQ(positive->Value(), 1);
  EXPECT_TRUE(Button(CollectType::Positive, 2).rvOverlay->ActiveSelf());
  EXPECT_EQ(Selected(CollectType::Positive), std::vector<int>{1});
}

TEST_F(CollectibleShop, SelectingALookChangesOnlyItsSideAndMovesSelectedThere) {
  PlayThreePairs();
  ShowWith(false);
  EXPECT_EQ(Selected(CollectType::Positive), std::vector<int>{1});
  Face(Button(CollectType::Positive, 0)).Click();
  runtime->Frame(FRAME);
  EXPECT_EQ(positive->Value(), 0);
  EXPECT_EQ(negative->Value(), 1);
  EXPECT_EQ(Selected(CollectType::Positive), std::vector<int>{0});
  EXPECT_EQ(Selected(CollectType::Negative), std::vector<int>{1});
  EXPECT_TRUE(ads.shown.empty());
}

TEST_F(CollectibleShop, LaterShowingsRefreshTheButtonsAndCloseSettlesThemOnNormal) {
  ShowWith(false);
  EXPECT_TRUE(InState(Looks(Button(CollectType::Positive, 1)), "Disabled"));
  overlay->closeButton->Click();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(overlay->IsVisible());
  for (CollectType side : {CollectType::Negative, CollectType::Positive}) {
    // No frame is played after the click, so closing itself must bring the animators to "Normal"
    // at once.
    for (int i = 0; i < SHOWN_PAIRS; ++i) EXPECT_TRUE(InState(Looks(Button(side, i)), "Normal")) << i;
  }
  // Pair 1 won at a level end while the shop was closed: the closed shop did not refresh, the next showing does.
  manager->UnlockCollectibles();
  ShowWith(false);
  EXPECT_EQ(Selected(CollectType::Positive), std::vector<int>{1});
  EXPECT_EQ(Selected(CollectType::Negative), std::vector<int>{1});
  // Pair 2 is neither unlocked nor open to a video with the switch off, so this showing takes it
  // from "Normal" back to "Disabled".
  EXPECT_TRUE(InState(Looks(Button(CollectType::Positive, 2)), "Disabled"));
}

}  // namespace
}  // namespace collectibles_test
