// The catalogue the game ships: it loads without a content error, and what
// the item screens and gifts rely on is there.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/meta/items/meta_data.h"
#include "tests/game/shipped_content_fixture.h"

namespace {

class ShippedCatalogue : public game_test::ShippedContentFixture<> {
 protected:
  // Initialised after the base fixture, whose resources it uses. A failed load leaves it null,
  // which is why each test asserts it first.
  std::shared_ptr<MetaData> catalogue = resources.Load<MetaData>("Meta/MetaData");
};

TEST_F(ShippedCatalogue, EveryItemHasItsOwnIdANameAModelAnIconPictureAndAVideoPlacement) {
  ASSERT_TRUE(catalogue);
  // A lower bound, so adding items to the game does not break the test.
  EXPECT_GE(catalogue->buyableItems.size(), 15u);
  std::set<std::string> ids;
  for (const auto& item : catalogue->buyableItems) {
    SCOPED_TRACE(item->ResourcePath());
    // insert reports false in second when the id is already in the set, which is how a duplicate
    // shows.
    EXPECT_TRUE(ids.insert(item->InternalID()).second);
    // The registry sets this flag when it has to generate an id; false means that the id comes
    // from the content itself.
    EXPECT_FALSE(item->internalIdWasUpdated);
    EXPECT_FALSE(item->ItemName().empty());
    EXPECT_NE(item->Icon(), nullptr);
    EXPECT_GT(item->IconScaleFactor(), 0.0f);
    // Asserted because the next line dereferences it; the same goes for the placement below.
    ASSERT_NE(item->IconSprite(), nullptr);
    EXPECT_NE(item->IconSprite()->GetTexture(), nullptr);
    ASSERT_NE(item->RvAddPlacement(), nullptr);
    EXPECT_FALSE(item->RvAddPlacement()->Placement().empty());
  }
}

TEST_F(ShippedCatalogue, PricesSpreadFromHundredsToTensOfThousandsAlongRequirementChains) {
  ASSERT_TRUE(catalogue);
  const auto& items = catalogue->buyableItems;
  const auto [cheapest, dearest] =
      std::minmax_element(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->price < b->price; });
  EXPECT_LT((*cheapest)->price, 1000);
  EXPECT_GE((*dearest)->price, 20000);
  int chained = 0;
  for (const auto& item : items) {
    for (const auto& required : item->requiredItems) {
      // Counts requirement links, not chains: an item that needs two others adds two.
      ++chained;
      EXPECT_LT(required->price, item->price) << item->ItemName() << " costs less than what it needs";
    }
  }
  EXPECT_GE(chained, 3);
}

TEST_F(ShippedCatalogue, AMoneyGiftHasAnAmountAndAnIcon) {
  ASSERT_TRUE(catalogue);
  EXPECT_GT(catalogue->GiftMoneyAmount(), 0);
  EXPECT_NE(catalogue->GiftMoneyIcon(), nullptr);
}

}  // namespace
