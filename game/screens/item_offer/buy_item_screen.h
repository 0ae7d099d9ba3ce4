#pragma once
// BuyItemScreen: the end-of-level offer of one or two catalogue items, inside
// the end-of-level panel. The flow asks CanBeShown, activates the screen and
// waits until it is inactive again.
//
// Opened: the first card shows the cheaper item, the second (when a second item
// can be offered) one the player cannot afford yet, or, with the remote switch
// ExpensiveItemsForRvs, one of the dearest, for its rewarded video. "NO THANKS"
// shows after NO_THANKS_DELAY. An item got from a card closes the offer's
// cards, turns the island (when the run mode shows one) to the item, and shows
// "CONTINUE" after CONTINUE_DELAY. Both buttons close the screen; with no item
// to offer it closes itself at once.

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/meta/items/meta_data.h"
#include "game/screens/item_offer/buyable_item_card.h"

class BuyItemScreen final : public engine::Component {
 public:
  /// Seconds of game time before "NO THANKS" shows.
  static constexpr float NO_THANKS_DELAY = 2.0f;
  /// Seconds of game time between an item got and "CONTINUE".
  static constexpr float CONTINUE_DELAY = 0.8f;
  /// The second card's pick with ExpensiveItemsForRvs is among at most this many of the dearest items.
  static constexpr int MAX_EXPENSIVE_PICKS = 5;

  /// A uniform integer in [0, bound); 0 when bound is 0.
  using Draw = std::function<int(int bound)>;

  static void Describe(engine::TypeBuilder<BuyItemScreen>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Off with the city builder; else on levels 2 to 5 and even levels, while any item is not owned.
  bool CanBeShown() const;
  void OnNoThanksClicked() { Close(); }
  /// Deactivates the screen.
  void Close();

  /// Gives the cards their items from the purchasable ones (not owned, requirements owned); closes
  /// the screen when there is none.
  void ChooseItems();
  /// The cheapest item; the first in catalogue order among equal prices. None for none.
  static std::shared_ptr<BuyableItem> FindFirstItem(const MetaData::Items& items, const ItemLedger& ledger);
  /// The second card's item among `rest` (not empty): with expensiveForRvs one of the
  /// MAX_EXPENSIVE_PICKS dearest (drawn with `draw`; the dearest when rest holds one or two),
  /// otherwise the cheapest the cash does not cover, or the cheapest when it covers them all.
  static std::shared_ptr<BuyableItem> FindSecondItem(MetaData::Items rest, bool expensiveForRvs,
                                                     const ItemLedger& ledger, const Draw& draw);

  engine::Ref<BuyableItemCard> firstCard;
  engine::Ref<BuyableItemCard> secondCard;
  engine::Ref<engine::Button> noThanks;
  engine::Ref<engine::Button> continueBtn;
  engine::Ref<engine::Image> background;
  std::shared_ptr<MetaData> metaData;

 private:
  void OnItemBought(const std::shared_ptr<BuyableItem>& item);
  engine::Routine ShowNoThanks();
  engine::Routine ShowContinue();
  void ShowCard(const engine::Ref<BuyableItemCard>& card, std::shared_ptr<BuyableItem> item);

  engine::RoutineHandle noThanksRoutine_;
  engine::ScopedConnection firstBought_;
  engine::ScopedConnection secondBought_;
};
