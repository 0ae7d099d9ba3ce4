// What the bot taps on the end-of-level item offer, by its spending answer and
// the buttons the offer shows.

#include "game/player/autoplay/item_offer_player.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/runtime.h"
#include "engine/ui/button.h"
#include "game/screens/item_offer/buy_item_screen.h"
#include "game/screens/item_offer/buyable_item_card.h"

namespace {

// Sets up an offer with two cards, each with a buy and a video button. The tests then switch
// single buttons on or off to make the states the player can meet.
class ItemOfferPlayerTest : public testing::Test {
 protected:
  ItemOfferPlayerTest() {
    // The screen and its cards are switched off: the test sets which buttons show.
    engine::SceneObject& root = runtime.CreateObject("Item Offer");
    root.SetActive(false);
    offer = &root.AddComponent<BuyItemScreen>();
    offer->SetEnabled(false);
    offer->firstCard = &Card("First Card");
    offer->secondCard = &Card("Second Card");
    offer->noThanks = &ButtonUnder(root, "No Thanks");
    offer->continueBtn = &ButtonUnder(root, "Continue");
    // The root goes on last, when the screen and both cards are already disabled and wired. The
    // buttons can then show without the screen's or the cards' own per-frame work changing them.
    root.SetActive(true);
  }

  BuyableItemCard& Card(const char* name) {
    engine::SceneObject& object = runtime.CreateChild(offer->Owner(), name);
    BuyableItemCard& card = object.AddComponent<BuyableItemCard>();
    card.SetEnabled(false);
    card.buyButton = &ButtonUnder(object, "Buy");
    card.rvGetButton = &ButtonUnder(object, "Video");
    return card;
  }

  engine::Button& ButtonUnder(engine::SceneObject& parent, const char* name) {
    return runtime.CreateChild(parent, name).AddComponent<engine::Button>();
  }

  // Switches the button's object, not its interactable flag, so a hidden button is one that is not
  // on screen at all.
  static void Show(const engine::Ref<engine::Button>& button, bool shown) { button->Owner().SetActive(shown); }

  engine::Runtime runtime;
  BuyItemScreen* offer = nullptr;
};

// No price is set on the cards: with both buy buttons showing, the first card's is the one
// expected.
TEST_F(ItemOfferPlayerTest, SpendingItBuysTheCheapestCardItCanAffordElseItDeclinesOnceItCan) {
  const struct {
    const char* name;
    bool spend;
    bool firstBuy, secondBuy;  // a card's buy button shows (else its video button)
    bool noThanks, continueShown;
    const char* tap;  // the button's object, or "" for none
  } cases[] = {
      {"spending: the first card's buy", true, true, false, false, false, "Buy@First Card"},
      {"spending: the only affordable card", true, false, true, true, false, "Buy@Second Card"},
      {"spending, nothing affordable: no thanks", true, false, false, true, false, "No Thanks"},
      {"spending, nothing affordable, no thanks not shown yet: nothing", true, false, false, false, false, ""},
      {"not spending: no thanks", false, true, true, true, false, "No Thanks"},
      {"not spending, no thanks not shown yet: nothing", false, true, false, false, false, ""},
      {"bought: continue", true, false, false, false, true, "Continue"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Just one of a card's two buttons shows in each row. No row expects a video button to be
    // tapped, even when it is all a card offers.
    Show(offer->firstCard->buyButton, c.firstBuy);
    Show(offer->firstCard->rvGetButton, !c.firstBuy);
    Show(offer->secondCard->buyButton, c.secondBuy);
    Show(offer->secondCard->rvGetButton, !c.secondBuy);
    Show(offer->noThanks, c.noThanks);
    Show(offer->continueBtn, c.continueShown);
    AutoplaySettings settings;
    settings.spend = c.spend;
    // A new player for each row keeps one row's choice from affecting the next.
    const engine::Button* tapped = ItemOfferPlayer(settings).Choose(*offer);
    std::string name;
    if (tapped) {
      name = tapped->Owner().Name();
      // Both cards call their button "Buy", so the card's name is added to tell them apart, as in
      // "Buy@Second Card". With no button the name stays empty, which is how the rows write
      // "none".
      if (name == "Buy") name += "@" + tapped->Owner().Parent()->Name();
    }
    EXPECT_EQ(name, c.tap);
  }
}

}  // namespace
