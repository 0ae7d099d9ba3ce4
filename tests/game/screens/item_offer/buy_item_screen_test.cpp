// The end-of-level item offer: when it may show, which items its cards get,
// the no-thanks delay, and what a purchase does to the screen and the island.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/meta/items/player_inventory.h"
#include "tests/game/screens/item_offer/item_offer_fixture.h"

namespace item_offer_test {
namespace {

using nlohmann::json;

class BuyItemScreenTest : public ItemOfferScene {};

// A missing card and a card without an item both read as "none", the same word the table of cases
// uses for a card that should stay hidden.
std::string IdOf(const BuyableItemCard* card) {
  return card && card->Item() ? card->Item()->InternalID() : std::string("none");
}

TEST_F(BuyItemScreenTest, CanBeShownOnTheFirstFewAndEvenLevelsWhileAnItemIsNotOwnedAndNeverWithTheCityBuilder) {
  // Together the rows fix the rule at its edges: 2, 3 and 5 are shown although two of them are
  // odd, 7 is not, and 8 is again. Level 1, full ownership and the city builder each block the
  // offer.
  const struct {
    const char* name;
    int level;
    bool cityBuilder;
    bool everythingOwned;
    bool shown;
  } cases[] = {
      {"level 1", 1, false, false, false},
      {"level 2", 2, false, false, true},
      {"level 3", 3, false, false, true},
      {"level 5", 5, false, false, true},
      {"level 7", 7, false, false, false},
      {"level 8", 8, false, false, true},
      {"level 8, all owned", 8, false, true, false},
      {"level 3, city builder", 3, true, false, false},
      {"level 8, city builder", 8, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The scene is rebuilt for every case, so the item owned in one row is not carried into the
    // next.
    Fresh();
    const std::shared_ptr<BuyableItem> parasol = AddItem("parasol", 300);
    StartAt(c.level, 0, json{{"B_USE_CITY_BUILDER", c.cityBuilder}});
    if (c.everythingOwned) Own(parasol);
    EXPECT_EQ(screen->CanBeShown(), c.shown);
  }
}

TEST_F(BuyItemScreenTest, TheCardsTakeTheCheapestItemAndOneThePlayerCannotAffordYet) {
  // In the row with prices 800, 300, 1200 and 500 cash, the first card gets i1 at 300. Of the
  // other two, neither is affordable, and the cheaper i0 at 800 goes to the second card. In the
  // last row only one item is left after the first card, so the result does not depend on a random
  // draw.
  const struct {
    const char* name;
    std::vector<int> prices;  // base prices in catalogue order; the items are "i0", "i1", ...
    std::vector<int> owned;   // indices owned before the offer opens
    std::int64_t cash;
    bool expensiveForRvs;
    std::string first;
    std::string second;
  } cases[] = {
      {"one purchasable item: the second card stays hidden", {300, 800}, {1}, 0, false, "i0", "none"},
      {"the dearer unaffordable one", {800, 300, 1200}, {}, 500, false, "i1", "i0"},
      {"everything affordable: the cheapest of the rest", {800, 300, 1200}, {}, 5000, false, "i1", "i0"},
      {"equal prices: the first in catalogue order", {500, 500, 500}, {}, 0, false, "i0", "i1"},
      {"dearest items for videos: of two, the other one", {300, 800}, {}, 0, true, "i0", "i1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    std::vector<std::shared_ptr<BuyableItem>> items;
    for (std::size_t i = 0; i < c.prices.size(); ++i) items.push_back(AddItem("i" + std::to_string(i), c.prices[i]));
    StartAt(3, c.cash, json{{"B_EXPENSIVE_ITEMS_FOR_RVS", c.expensiveForRvs}});
    for (int index : c.owned) Own(items[static_cast<std::size_t>(index)]);
    Open();
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(Shown(first));
    EXPECT_EQ(IdOf(first), c.first);
    EXPECT_EQ(Shown(second), c.second != "none");
    // A hidden card may hold anything, so its item is compared only while the card is shown.
    if (Shown(second)) {
      EXPECT_EQ(IdOf(second), c.second);
    }
  }
}

TEST_F(BuyItemScreenTest, WithNothingPurchasableTheOfferClosesItselfAtOnce) {
  // The one locked item needs an item the catalogue does not hold: locked, but never purchasable.
  AddItem("villa", 3000, {Item("missing")});
  StartAt(4, 10000);
  // The villa is unowned, which is enough for CanBeShown. That it cannot be bought comes out only
  // on opening, so the screen has to be able to close itself.
  ASSERT_TRUE(screen->CanBeShown());
  Open();
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(Shown(first));
  EXPECT_FALSE(Shown(second));
  // Longer than the two-second delay of the no-thanks button, so a timer left running by the
  // closed offer would show it.
  RunSeconds(3.0f);
  EXPECT_FALSE(Shown(screen->noThanks.Get())) << "nothing is left scheduled";
}

TEST(FindSecondItemTest, DearestItemsForVideosArePickedAmongTheFiveDearestByTheDraw) {
  // Has no cash and a price multiplier of 1, so the prices compared are the base prices in the
  // table and no scene is needed.
  struct FlatLedger final : ItemLedger {
    std::int64_t Cash() const override { return 0; }
    void DecreaseCash(int) override {}
    const PlayerInventory& Inventory() const override { return inventory; }
    PlayerInventory& Inventory() override { return inventory; }
    bool SaveAndSync() override { return true; }
    float RemoteItemPriceMultiplier() const override { return 1.0f; }
    PlayerInventory inventory;
  } ledger;
  const struct {
    const char* name;
    int items;  // in the rest, priced 100, 200, ... in catalogue order
    // The draw counts down from the dearest item. With seven items priced 100 to 700, a draw of 4
    // gives 700 - 400 = 300; with nine it gives 900 - 400 = 500. With three items the bound is 2,
    // so the cheapest is out of reach.
    int draw;   // what the scripted draw answers
    int bound;  // the bound it must be asked with
    int price;  // of the pick
  } cases[] = {
      {"seven: the dearest", 7, 0, 5, 700},           {"seven: the fifth dearest", 7, 4, 5, 300},
      {"nine: the fifth dearest", 9, 4, 5, 500},      {"three: of the two dearest", 3, 1, 2, 200},
      {"one: the only one, no draw", 1, -1, -1, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MetaData::Items rest;
    for (int i = 1; i <= c.items; ++i) {
      auto item = std::make_shared<BuyableItem>();
      // Prices rise in catalogue order, so picking the dearest cannot be confused with picking the
      // first.
      item->price = 100 * i;
      rest.push_back(item);
    }
    // Stays at -1 if the draw is never asked for, which is what the row with a single item
    // expects.
    int askedBound = -1;
    const std::shared_ptr<BuyableItem> pick = BuyItemScreen::FindSecondItem(rest, true, ledger, [&](int bound) {
      askedBound = bound;
      return c.draw;
    });
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->price, c.price);
    EXPECT_EQ(askedBound, c.bound);
  }
}

TEST_F(BuyItemScreenTest, NoThanksShowsAfterTwoSecondsAndClosesTheOffer) {
  AddItem("parasol", 300);
  AddItem("palm", 500);
  StartAt(3, 0);
  Open();
  EXPECT_FALSE(Shown(screen->noThanks.Get()));
  EXPECT_FALSE(Shown(screen->continueBtn.Get()));
  EXPECT_TRUE(screen->background->Enabled());
  // The checks at 1.9 s and 2.1 s enclose the two-second delay with some room for the frame
  // length.
  RunSeconds(1.9f);
  EXPECT_FALSE(Shown(screen->noThanks.Get()));
  RunSeconds(0.2f);
  ASSERT_TRUE(Shown(screen->noThanks.Get()));
  screen->noThanks->Click();
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(manager->Inventory().Slots().empty());
  EXPECT_EQ(manager->Cash(), 0);
}

TEST_F(BuyItemScreenTest, ABuyClosesTheCardsTurnsTheIslandToTheItemAndContinueShowsAfterAMoment) {
  AddItem("parasol", 300);
  AddItem("palm", 500);
  StartAt(3, 400);
  // A recording island stands in for the real one and notes which item it was turned to. It is
  // registered as shown before the purchase, which looks it up there.
  RecordingIsland& island = runtime->CreateObject("Island").AddComponent<RecordingIsland>();
  ShownIsland::Of(*runtime).Set(&island);
  Open();
  RunSeconds(0.5f);
  ASSERT_TRUE(Shown(first->buyButton.Get()));
  first->buyButton->Click();
  EXPECT_TRUE(manager->Inventory().HasItem("parasol"));
  // The price of 300 is taken from 400. Palm at 500 was not affordable, so only the first card can
  // lead to this purchase.
  EXPECT_EQ(manager->Cash(), 100);
  EXPECT_EQ(island.focusedOn, std::vector<std::string>{"parasol"});
  EXPECT_TRUE(island.focused);
  EXPECT_FALSE(Shown(first));
  EXPECT_FALSE(Shown(second));
  EXPECT_FALSE(screen->background->Enabled());
  // Continue is still hidden 0.7 s after the purchase and shown at 0.9 s, so its delay lies
  // between these.
  RunSeconds(0.7f);
  EXPECT_FALSE(Shown(screen->continueBtn.Get()));
  RunSeconds(0.2f);
  ASSERT_TRUE(Shown(screen->continueBtn.Get()));
  // By now 3.4 s have passed since the opening, well beyond the two seconds after which no-thanks
  // would have appeared.
  RunSeconds(2.0f);
  EXPECT_FALSE(Shown(screen->noThanks.Get())) << "the no-thanks of the opened offer was called off";
  screen->continueBtn->Click();
  EXPECT_FALSE(IsOpen());
}

TEST_F(BuyItemScreenTest, WithoutAnIslandABuyStillEndsInContinue) {
  AddItem("parasol", 300);
  StartAt(2, 300);
  Open();
  // No island is registered here, so the purchase has nothing to turn. The item, the cash and the
  // continue button must not depend on it.
  first->buyButton->Click();
  EXPECT_TRUE(manager->Inventory().HasItem("parasol"));
  EXPECT_EQ(manager->Cash(), 0);
  RunSeconds(0.9f);
  EXPECT_TRUE(Shown(screen->continueBtn.Get()));
}

TEST_F(BuyItemScreenTest, OpenedAgainTheOfferStartsOverWithTheItemsStillToBuy) {
  AddItem("parasol", 300);
  AddItem("palm", 500);
  AddItem("lounger", 800);
  StartAt(4, 1000);
  Open();
  first->buyButton->Click();
  // Long enough for the continue button to appear, so the click below goes to a visible button.
  RunSeconds(1.0f);
  screen->continueBtn->Click();
  Open();
  // Parasol is owned and 700 cash is left. Palm at 500 is now the cheapest, and lounger at 800 is
  // the one still out of reach.
  EXPECT_EQ(IdOf(first), "palm");
  EXPECT_EQ(IdOf(second), "lounger");
  // The first round left this button shown and the background off. Opening again has to reset
  // both.
  EXPECT_FALSE(Shown(screen->continueBtn.Get()));
  EXPECT_TRUE(screen->background->Enabled());
}

}  // namespace
}  // namespace item_offer_test
