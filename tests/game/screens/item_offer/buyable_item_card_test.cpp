// The item cards of the end-of-level offer: the buttons by the cash and the
// rewarded video, the price shown and charged, and the two ends of a video.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/screens/item_offer/item_offer_fixture.h"

namespace item_offer_test {
namespace {

using nlohmann::json;

// Puts the two cards of an opened item offer through button clicks and hand-given video answers,
// then checks labels, cash, inventory and visibility. Each test fills the catalogue, calls StartAt
// to build the hidden screen and then Open to activate it, after which the cards hold their items.
// Table tests call Fresh for each row, which renews the runtime, the save and the catalogue but
// not the ads, so a row that compares ad records clears them itself.
class BuyableItemCardTest : public ItemOfferScene {
 protected:
  /// Two items, parasol 300 and palm 800, offered with cash for the parasol only.
  void OpenWithCashForTheFirstCardOnly(bool videoReady) {
    // The 500 in cash lies between the two prices: 300 can be paid and 800 cannot, so one scene
    // covers both the buy button and the video button.
    parasol = AddItem("parasol", 300);
    palm = AddItem("palm", 800);
    ads.rewardedReady = videoReady;
    StartAt(3, 500);
    Open();
    // A failed ASSERT leaves only this helper, so the calling test still runs on after a wrong
    // item is reported.
    ASSERT_EQ(first->Item(), parasol);
    ASSERT_EQ(second->Item(), palm);
  }

  std::shared_ptr<BuyableItem> parasol;
  std::shared_ptr<BuyableItem> palm;
};

TEST_F(BuyableItemCardTest, WithCashForTheFirstCardOnlyItOffersABuyAndTheSecondAVideo) {
  for (const bool videoReady : {true, false}) {
    SCOPED_TRACE(videoReady ? "a video is ready" : "no video is ready");
    Fresh();
    // Without this, the suggestion recorded in the first row would still be listed when the second
    // row expects none.
    ads.suggested.clear();
    OpenWithCashForTheFirstCardOnly(videoReady);
    EXPECT_EQ(first->title->text, "Item parasol");
    EXPECT_EQ(first->price->text, "$ 300");
    EXPECT_EQ(second->price->text, "$ 800");
    EXPECT_TRUE(Shown(first->buyButton.Get()));
    EXPECT_FALSE(Shown(first->rvGetButton.Get()));
    EXPECT_FALSE(Shown(second->buyButton.Get()));
    EXPECT_TRUE(Shown(second->rvGetButton.Get()));
    // With no video ready the button still shows but cannot be pressed, and nothing is suggested
    // to the ads.
    EXPECT_EQ(second->rvGetButton->IsInteractable(), videoReady);
    EXPECT_EQ(ads.suggested, videoReady ? std::vector<std::string>{BuyableItemCard::DEFAULT_RV_PLACEMENT}
                                        : std::vector<std::string>{});
  }
}

TEST_F(BuyableItemCardTest, TheItemsPictureIsTheIconUnderTheIconRoot) {
  parasol = AddItem("parasol", 300);
  parasol->iconSprite = std::make_shared<engine::Sprite>();
  StartAt(3, 0);
  Open();
  // Must be an ASSERT, because front() on an empty child list is undefined.
  ASSERT_EQ(first->iconRoot->Owner().ChildCount(), 1u);
  const engine::Image* icon = first->iconRoot->Owner().Children().front()->GetComponent<engine::Image>();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->sprite, parasol->iconSprite);
}

TEST_F(BuyableItemCardTest, AVideoThatBecomesReadyMakesTheVideoButtonPressableAndGoingAwayLeavesIt) {
  OpenWithCashForTheFirstCardOnly(false);
  ads.rewardedReady = true;
  // The flag changes before the event is raised, so a listener that asks for readiness sees the
  // new state.
  ads.RaiseAvailability(true);
  EXPECT_TRUE(second->rvGetButton->IsInteractable());
  EXPECT_EQ(ads.suggested, std::vector<std::string>{BuyableItemCard::DEFAULT_RV_PLACEMENT});
  ads.rewardedReady = false;
  ads.RaiseAvailability(false);
  EXPECT_TRUE(second->rvGetButton->IsInteractable()) << "a video going away leaves the button as it was";
}

TEST_F(BuyableItemCardTest, AWatchedVideoUnlocksTheItemForFreeAndAFailedOneUnlocksNothing) {
  const struct {
    const char* name;
    bool watched;
    bool ownedMeanwhile;  // the palm came into the inventory while the video played
    bool gotFromTheCard;
  } cases[] = {
      {"watched", true, false, true},
      {"failed", false, false, false},
      {"watched, the item owned meanwhile", true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    ads.shown.clear();
    OpenWithCashForTheFirstCardOnly(true);
    second->rvGetButton->Click();
    EXPECT_EQ(ads.shown, std::vector<std::string>{BuyableItemCard::DEFAULT_RV_PLACEMENT});
    // The item is unlocked while the video is still pending, so the answer meets an inventory that
    // already holds it. The row expects one slot, not two, and the cards stay open.
    if (c.ownedMeanwhile) Own(palm);
    ads.Answer(c.watched);
    // In the owned row HasItem is true because of Own rather than the video, so c.watched is the
    // right expectation in all three rows.
    EXPECT_EQ(manager->Inventory().HasItem("palm"), c.watched);
    EXPECT_EQ(manager->Inventory().Slots().size(), c.watched ? 1u : 0u) << "an item is owned once";
    EXPECT_EQ(manager->Cash(), 500) << "a video costs no cash";
    EXPECT_EQ(Shown(second), !c.gotFromTheCard) << "an item got from a card closes the cards";
    if (!c.gotFromTheCard) {
      EXPECT_TRUE(Shown(first->buyButton.Get())) << "the offer goes on";
    }
    if (!c.watched) {
      EXPECT_TRUE(Shown(second->rvGetButton.Get())) << "the card offers the video again";
    }
    // Gives the screen time to bring up the continue button, which is expected only when a card
    // gave the item.
    RunSeconds(1.0f);
    EXPECT_EQ(Shown(screen->continueBtn.Get()), c.gotFromTheCard);
  }
}

TEST_F(BuyableItemCardTest, AnItemsOwnPlacementNamesItsVideo) {
  parasol = AddItem("parasol", 300);
  palm = AddItem("palm", 800);
  palm->rvPlacement = std::make_shared<RewardedVideoPlacement>();
  palm->rvPlacement->placement = "UnlockPalm";
  // With no cash the palm cannot be bought, so its card offers the video.
  StartAt(3, 0);
  Open();
  second->rvGetButton->Click();
  EXPECT_EQ(ads.shown, std::vector<std::string>{"UnlockPalm"});
}

TEST_F(BuyableItemCardTest, ABuyTheCatalogueRefusesChargesNothingAndLeavesTheOfferOpen) {
  const struct {
    const char* name;
    bool priceRises;  // the remote multiplier doubles the prices after the cards were shown
    bool ownedMeanwhile;
    const char* priceShownAfter;
  } cases[] = {
      {"the price rose since it was shown", true, false, "$ 600"},
      {"the item is owned already", false, true, "$ 300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    OpenWithCashForTheFirstCardOnly(true);
    // The card was set up at $ 300, but 300 * 2.0 = 600 is more than the 500 in cash, so the click
    // is refused and the label must then read $ 600.
    if (c.priceRises) engine::RemoteConfigClient::Of(*runtime).SetSourceValues(json{{"F_ITEM_PRICE_MULTIPLIER", 2.0}});
    if (c.ownedMeanwhile) Own(parasol);
    // Counted after Own, so the first row compares 0 with 0 and the second 1 with 1.
    const std::size_t ownedBefore = manager->Inventory().Slots().size();
    first->buyButton->Click();
    EXPECT_EQ(manager->Cash(), 500);
    EXPECT_EQ(manager->Inventory().Slots().size(), ownedBefore);
    EXPECT_TRUE(Shown(first)) << "the offer stays open";
    EXPECT_EQ(first->price->text, c.priceShownAfter);
    RunSeconds(1.0f);
    EXPECT_FALSE(Shown(screen->continueBtn.Get()));
  }
}

}  // namespace
}  // namespace item_offer_test
