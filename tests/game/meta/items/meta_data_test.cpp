/*
 * Checks the item catalogue against a fake ledger that holds cash, an inventory and a price
 * multiplier as plain fields. The query tests ask which items are locked, purchasable or cheapest
 * for a given inventory and cash. The buying tests follow a purchase through its checks, the
 * payment, the save and the unlock event, in that order. Shown prices go through the ledger, so
 * changing its multiplier changes what an item costs between two calls.
 */
#include "game/meta/items/meta_data.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/meta/items/item_save.h"
#include "tests/game/meta/items/fake_ledger.h"
#include "tests/support/log_capture.h"

namespace items_test {
namespace {

// Keeps the order and shows a null entry as "(none)", so comparing two lists checks the sequence
// as well as the contents.
std::vector<std::string> Ids(const MetaData::Items& items) {
  std::vector<std::string> ids;
  for (const auto& item : items) ids.push_back(item ? item->internalId : "(none)");
  return ids;
}

TEST(ItemsCatalogue, LookupByIdIsExactAndTakesTheFirstMatch) {
  MetaData catalogue;
  // The null entry stands before the last item, so the lookups that match nothing have to pass
  // over it.
  catalogue.buyableItems = {Item("car", 1), nullptr, Item("car", 2), Item("Boat")};

  ASSERT_NE(catalogue.GetBuyableItemByID("car"), nullptr);
  EXPECT_EQ(catalogue.GetBuyableItemByID("car")->price, 1);
  EXPECT_EQ(catalogue.GetBuyableItemByID("boat"), nullptr);  // ordinal, case matters
  EXPECT_EQ(catalogue.GetBuyableItemByID(""), nullptr);
}

TEST(ItemsItemSave, JsonUsesTheFieldNames) {
  const ItemSave save{"car", 3};
  const nlohmann::json json = save;
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(json, (nlohmann::json{{"itemId", "car"}, {"quantity", 3}}));
  EXPECT_EQ(json.get<ItemSave>(), save);
}

// hut -> house -> villa is a requirement chain; boat stands alone.
class ItemsQueries : public testing::Test {
 protected:
  ItemsQueries() {
    hut = Item("hut", 500);
    house = Item("house", 2000);
    villa = Item("villa", 9000);
    // The same price as house, so the tests can see how a tie is settled.
    boat = Item("boat", 2000);
    house->requiredItems = {hut};
    villa->requiredItems = {house};
    catalogue.buyableItems = {hut, house, villa, boat};
  }

  // Puts the item straight into the inventory: no cash is taken, no save is asked for and no event
  // is raised.
  void Own(const std::shared_ptr<BuyableItem>& item) { ledger.inventory.AddItem(item, 1); }

  MetaData catalogue;
  FakeLedger ledger;
  std::shared_ptr<BuyableItem> hut, house, villa, boat;
};

TEST_F(ItemsQueries, PurchasableNeedsEveryRequiredItemOwned) {
  struct Case {
    std::vector<std::string> owned;
    std::vector<std::string> locked;
    std::vector<std::string> purchasable;
  };
  // Only direct requirements count. In the fourth case house is owned without hut, and villa is
  // purchasable all the same, because house is the one item it names.
  const std::vector<Case> cases{
      {{}, {"hut", "house", "villa", "boat"}, {"hut", "boat"}},
      {{"hut"}, {"house", "villa", "boat"}, {"house", "boat"}},
      {{"hut", "house"}, {"villa", "boat"}, {"villa", "boat"}},
      {{"house"}, {"hut", "villa", "boat"}, {"hut", "villa", "boat"}},  // given house without its hut
      {{"hut", "house", "villa", "boat"}, {}, {}},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty inventory, or items owned in the case before would carry
    // over.
    ledger.inventory = {};
    for (const std::string& id : c.owned) Own(catalogue.GetBuyableItemByID(id));
    SCOPED_TRACE(testing::PrintToString(c.owned));
    EXPECT_EQ(Ids(catalogue.GetLockedItems(ledger)), c.locked);
    EXPECT_EQ(Ids(catalogue.GetPurchasableItems(ledger)), c.purchasable);
    EXPECT_EQ(catalogue.HasLockedItems(ledger), !c.locked.empty());
    // villa requires house alone, so the answer must match ownership of house whatever else is
    // owned.
    EXPECT_EQ(villa->HasBoughtRequiredItems(ledger), ledger.inventory.HasItem("house"));
  }
}

TEST_F(ItemsQueries, SortByPriceKeepsTheOrderOfEqualPrices) {
  // Enough items that an unstable sort does not keep the order by chance; 260 rounds to 300.
  const int prices[] = {300, 100, 260, 200, 100, 300};
  MetaData::Items items;
  // Most raw prices are one higher than the table's, so prices that round alike differ before
  // rounding. i0 costs 300 and i2 costs 261; both show 300, so i0 must stay ahead, while a sort on
  // raw prices would put i2 first.
  for (int i = 0; i < 36; ++i) items.push_back(Item("i" + std::to_string(i), prices[i % 6] + (i % 5 == 0 ? 0 : 1)));
  std::vector<std::string> expected;
  // Collects the ids one shown price at a time in the original order, which is what a stable sort
  // gives. It has to run before items is sorted.
  for (int hundreds : {1, 2, 3}) {
    for (const auto& item : items) {
      if (item->Price(ledger) == hundreds * 100) expected.push_back(item->internalId);
    }
  }
  MetaData::SortItemsByPrice(items, ledger);
  EXPECT_EQ(Ids(items), expected);
}

TEST_F(ItemsQueries, CheapestQueriesSplitAtTheCash) {
  struct Case {
    std::int64_t cash;
    std::vector<std::string> owned;
    std::string buyable;     // "" for none
    std::string notBuyable;  // "" for none
  };
  // With 500 cash and nothing owned, hut (500) and boat (2000) are purchasable. hut is within the
  // cash and boat is the cheapest above it; house is not considered until hut is owned.
  const std::vector<Case> cases{
      {0, {}, "", "hut"},        // all purchasable cost more than the cash
      {500, {}, "hut", "boat"},  // cash exactly the price
      {5000, {}, "hut", ""},
      {5000, {"hut"}, "house", ""},  // house and boat cost the same: catalogue order
      {5000, {"hut", "house"}, "boat", "villa"},
      {99999, {"hut", "house", "villa", "boat"}, "", ""},
  };
  for (const Case& c : cases) {
    ledger.inventory = {};
    ledger.cash = c.cash;
    for (const std::string& id : c.owned) Own(catalogue.GetBuyableItemByID(id));
    SCOPED_TRACE(testing::Message() << "cash " << c.cash << " owned " << testing::PrintToString(c.owned));
    const auto buyable = catalogue.GetCheapestLockedBuyableItem(ledger);
    const auto notBuyable = catalogue.GetCheapestLockedNotBuyableItem(ledger);
    EXPECT_EQ(buyable ? buyable->internalId : "", c.buyable);
    EXPECT_EQ(notBuyable ? notBuyable->internalId : "", c.notBuyable);
  }
}

TEST_F(ItemsQueries, CheapestQueriesApplyTheFilter) {
  ledger.cash = 5000;
  const auto notHut = [](const BuyableItem& item) { return item.internalId != "hut"; };
  // hut would be the cheapest at 500. Without it boat is left, and as 2000 is within the cash, the
  // other query has nothing to return.
  EXPECT_EQ(catalogue.GetCheapestLockedBuyableItem(ledger, notHut), boat);
  EXPECT_EQ(catalogue.GetCheapestLockedNotBuyableItem(ledger, notHut), nullptr);
}

class ItemsBuying : public ItemsQueries {
 protected:
  ItemsBuying() {
    unlocked = catalogue.ItemUnlocked().Connect([this](const std::shared_ptr<BuyableItem>& item) {
      events.push_back(item->internalId);
      // Notes how many saves had been made when the event arrived, which shows whether the save
      // came before it.
      savesAtEvent.push_back(ledger.saves);
    });
  }

  std::vector<std::string> events;
  std::vector<int> savesAtEvent;
  // Declared after the vectors its callback writes to, so it is destroyed, and the callback
  // disconnected, before they are.
  engine::ScopedConnection unlocked;
};

TEST_F(ItemsBuying, APurchasePaysTheShownPriceWritesTheSaveThenRaisesTheEvent) {
  ledger.cash = 500;
  EXPECT_TRUE(catalogue.CanBuyItem(*hut, ledger));
  EXPECT_EQ(catalogue.BuyItem(hut, hut->Price(ledger), ledger), PurchaseResult::Bought);

  EXPECT_EQ(ledger.cash, 0);
  // savedCash copies the cash at the time of the save and starts at -1, so 0 means that the save
  // came after the 500 was paid.
  EXPECT_EQ(ledger.savedCash, 0);  // the save holds the purchase
  EXPECT_TRUE(hut->IsBought(ledger));
  EXPECT_EQ(events, std::vector<std::string>{"hut"});
  EXPECT_EQ(savesAtEvent, std::vector<int>{1});
}

TEST_F(ItemsBuying, ARefusedPurchaseChangesNothingAndRaisesNothing) {
  // Gives the inventory one known slot, so an added item or a raised quantity would show up in the
  // checks below.
  Own(boat);
  struct Case {
    std::string what;
    std::shared_ptr<BuyableItem> item;
    std::int64_t cash;
    int shownPrice;
    PurchaseResult result;
  };
  // Apart from the case one short of the price, the cash is ample, so the refusal comes from the
  // named cause. In the price case hut costs 500 while the player was shown 400.
  const std::vector<Case> cases{
      {"owned", boat, 99999, 2000, PurchaseResult::AlreadyOwned},
      {"requirement missing", house, 99999, 2000, PurchaseResult::RequirementsMissing},
      {"price no longer shown", hut, 99999, 400, PurchaseResult::PriceChanged},
      {"cash one short", hut, 499, 500, PurchaseResult::CannotAfford},
      {"not in the catalogue", Item("stray", 100), 99999, 100, PurchaseResult::NotInCatalogue},
      {"no item", nullptr, 99999, 0, PurchaseResult::NotInCatalogue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ledger.cash = c.cash;
    // Of the five refusals, these two are expected to log an error; the log has to be announced
    // before the purchase is tried.
    if (c.result == PurchaseResult::CannotAfford) test_support::ExpectErrorLog("Cannot buy item hut");
    if (c.result == PurchaseResult::NotInCatalogue) test_support::ExpectErrorLog("cannot be bought");
    EXPECT_EQ(catalogue.BuyItem(c.item, c.shownPrice, ledger), c.result);
    EXPECT_EQ(ledger.cash, c.cash);
    EXPECT_EQ(ledger.inventory.Slots().size(), 1u);
    EXPECT_EQ(ledger.inventory.TryGetItem(*boat)->Quantity(), 1);
  }
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(ledger.saves, 0);
}

TEST_F(ItemsBuying, APriceRaisedAfterItWasShownIsNotCharged) {
  ledger.cash = 5000;
  const int shown = boat->Price(ledger);
  // Doubles the price of boat from 2000 to 4000. The 5000 in cash still covers it, so the refusal
  // is about the price shown; the second purchase leaves 1000.
  ledger.remoteMultiplier = 2.0f;  // a late remote value
  EXPECT_EQ(catalogue.BuyItem(boat, shown, ledger), PurchaseResult::PriceChanged);
  EXPECT_EQ(catalogue.BuyItem(boat, boat->Price(ledger), ledger), PurchaseResult::Bought);
  EXPECT_EQ(ledger.cash, 1000);
}

TEST_F(ItemsBuying, AnUnlockIsFreeWritesTheSaveAndHappensOnce) {
  ledger.cash = 7;
  EXPECT_TRUE(catalogue.UnlockItem(villa, ledger));  // no requirement check: gifts and prizes
  EXPECT_FALSE(catalogue.UnlockItem(villa, ledger));

  EXPECT_EQ(ledger.cash, 7);
  // The refused second unlock must not stack another one onto the slot.
  EXPECT_EQ(ledger.inventory.TryGetItem(*villa)->Quantity(), 1);
  EXPECT_EQ(events, std::vector<std::string>{"villa"});
  EXPECT_EQ(ledger.saves, 1);
}

TEST_F(ItemsBuying, TheChestPrizeUnlocksItsItemWhileItIsNotOwned) {
  hut->OnLoaded();
  const ChestRewardData& reward = hut->ChestReward();
  // Stops the test on null, since customReward is dereferenced below.
  ASSERT_TRUE(reward.customReward);
  EXPECT_TRUE(reward.isBestPrize && reward.isCustom && reward.use3DIcon);
  EXPECT_FALSE(reward.isCurrency || reward.isAsset);
  EXPECT_TRUE(reward.customReward->CanBeOffered(ledger));

  alignas(std::max_align_t) char chestStorage[64];  // the chest room is not built here; the item never reads it
  reward.customReward->OnOpened(reinterpret_cast<RoomChest&>(chestStorage), catalogue, ledger);
  EXPECT_TRUE(hut->IsBought(ledger));
  // Ownership ends the offer, so a chest opened later cannot hold this prize again.
  EXPECT_FALSE(reward.customReward->CanBeOffered(ledger));
  EXPECT_EQ(events, std::vector<std::string>{"hut"});
}

}  // namespace
}  // namespace items_test
