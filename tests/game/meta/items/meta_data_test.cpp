/*
 * Checks how items are found in the catalogue by id and how a saved item looks as JSON.
 */
#include "game/meta/items/meta_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/meta/items/item_save.h"

namespace {

std::shared_ptr<BuyableItem> Item(std::string id, int price = 0) {
  auto item = std::make_shared<BuyableItem>();
  item->internalId = std::move(id);
  item->price = price;
  return item;
}

TEST(SaveItemsCatalogue, LookupByIdIsExactAndTakesTheFirstMatch) {
  MetaData catalogue;
  // The null entry comes before the second "car", so the failed lookups for "boat" and "" have to
  // step over it without dereferencing it.
  catalogue.buyableItems = {Item("car", 1), nullptr, Item("car", 2), Item("Boat")};

  ASSERT_NE(catalogue.GetBuyableItemByID("car"), nullptr);
  EXPECT_EQ(catalogue.GetBuyableItemByID("car")->price, 1);
  EXPECT_EQ(catalogue.GetBuyableItemByID("boat"), nullptr);  // ordinal, case matters
  EXPECT_EQ(catalogue.GetBuyableItemByID(""), nullptr);
}

TEST(SaveItemsItemSave, JsonUsesTheFieldNames) {
  const ItemSave save{"car", 3};
  const nlohmann::json json = save;
  EXPECT_EQ(json, (nlohmann::json{{"itemId", "car"}, {"quantity", 3}}));
  // Reading back checks the other direction, so that writer and reader agree on the same two keys.
  EXPECT_EQ(json.get<ItemSave>(), save);
}

}  // namespace
