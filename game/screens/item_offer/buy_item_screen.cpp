/*
 * Drives the offer by the object's active state: enabling picks the items, starts the delayed "NO
 * THANKS" and listens to the cards, and closing is just deactivation. A purchase reported by a
 * card replaces the offer with the delayed "CONTINUE". Card items are chosen by two static
 * functions that take the ledger and the random draw as arguments, so they depend on no scene
 * state.
 */
#include "game/screens/item_offer/buy_item_screen.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/scene/scene_object.h"
#include "game/app/config/remote_config.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/ui/set_active.h"
#include "game/framework/utils/global_random.h"
#include "game/meta/items/shown_island.h"
#include "game/screens/screen_buttons.h"

namespace {

/// Levels 2 to 5 and every even level end with an offer.
bool OfferLevel(int level) { return (level >= 2 && level <= 5) || level % 2 == 0; }

}  // namespace

void BuyItemScreen::Describe(engine::TypeBuilder<BuyItemScreen>& t) {
  t.Field<&BuyItemScreen::firstCard>("firstCard");
  t.Field<&BuyItemScreen::secondCard>("secondCard");
  t.Field<&BuyItemScreen::noThanks>("noThanks");
  t.Field<&BuyItemScreen::continueBtn>("continueBtn");
  t.Field<&BuyItemScreen::background>("background");
  t.Field<&BuyItemScreen::metaData>("metaData");
}

void BuyItemScreen::Awake() {
  BindButton(noThanks, this, &BuyItemScreen::OnNoThanksClicked);
  BindButton(continueBtn, this, &BuyItemScreen::Close);
}

void BuyItemScreen::OnEnable() {
  ChooseItems();
  // With nothing to offer the screen has closed itself already.
  if (!Owner().ActiveSelf()) return;
  // Undoes what an earlier opening left behind: OnItemBought ends with "CONTINUE" shown and the
  // background off.
  SetActive(noThanks, false);
  SetActive(continueBtn, false);
  noThanksRoutine_ = engine::StartRoutine(*this, ShowNoThanks());
  if (background) background->SetEnabled(true);
  using Bought = BuyableItemCard::ItemEvent::ListenerType;
  if (firstCard) firstBought_ = firstCard->ButtonClicked().Connect(Bought::Bind(this, &BuyItemScreen::OnItemBought));
  if (secondCard) secondBought_ = secondCard->ButtonClicked().Connect(Bought::Bind(this, &BuyItemScreen::OnItemBought));
}

void BuyItemScreen::OnDisable() {
  // The routines stop with the object; the connections go here.
  firstBought_.Reset();
  secondBought_.Reset();
}

bool BuyItemScreen::CanBeShown() const {
  if (RemoteConfig::Of(GetRuntime()).UseCityBuilder()) return false;
  const SaveGameManager* save = SaveGameManager::Instance();
  // Level 3 passes through the range, 7 fails and 8 passes as even. Locked items may all still
  // wait for their requirements; then the screen opens and ChooseItems closes it at once.
  return save && metaData && OfferLevel(save->CurrentLevel()) && metaData->HasLockedItems(*save);
}

void BuyItemScreen::Close() { Owner().SetActive(false); }

void BuyItemScreen::ChooseItems() {
  // Both cards go off first, so a single item leaves the second hidden. Deactivating a shown card
  // also makes it drop its old item, which is why this must come before ShowCard.
  SetActive(firstCard, false);
  SetActive(secondCard, false);
  const SaveGameManager* save = SaveGameManager::Instance();
  const MetaData::Items purchasable = metaData && save ? metaData->GetPurchasableItems(*save) : MetaData::Items{};
  // Without a catalogue or a save the list is empty too, so the code below can dereference save.
  if (purchasable.empty()) {
    Close();
    return;
  }
  if (purchasable.size() == 1) {
    ShowCard(firstCard, purchasable.front());
    return;
  }
  std::shared_ptr<BuyableItem> first = FindFirstItem(purchasable, *save);
  MetaData::Items rest;
  std::copy_if(purchasable.begin(), purchasable.end(), std::back_inserter(rest),
               [&](const std::shared_ptr<BuyableItem>& item) { return item != first; });
  // At least two items were purchasable, so with distinct entries rest still holds one and second
  // is not null.
  std::shared_ptr<BuyableItem> second =
      FindSecondItem(std::move(rest), RemoteConfig::Of(GetRuntime()).ExpensiveItemsForRvs(), *save,
                     [](int bound) { return PelkoBase::GlobalRandom().Range(0, bound); });
  if (second->Price(*save) < first->Price(*save)) std::swap(first, second);
  ShowCard(firstCard, std::move(first));
  ShowCard(secondCard, std::move(second));
}

void BuyItemScreen::ShowCard(const engine::Ref<BuyableItemCard>& card, std::shared_ptr<BuyableItem> item) {
  if (!card) return;
  // The item must be set before activation: the card's OnEnable refreshes its buttons from the
  // item and would hide both without one.
  card->SetItem(std::move(item));
  SetActive(card, true);
}

std::shared_ptr<BuyableItem> BuyItemScreen::FindFirstItem(const MetaData::Items& items, const ItemLedger& ledger) {
  std::shared_ptr<BuyableItem> cheapest;
  int lowest = 0;
  for (const std::shared_ptr<BuyableItem>& item : items) {
    if (!item) continue;
    const int price = item->Price(ledger);
    // The strict comparison keeps the earlier of equal prices: for 50, 30, 30 the second entry
    // wins. lowest means nothing until cheapest is set.
    if (!cheapest || price < lowest) {
      cheapest = item;
      lowest = price;
    }
  }
  return cheapest;
}

std::shared_ptr<BuyableItem> BuyItemScreen::FindSecondItem(MetaData::Items rest, bool expensiveForRvs,
                                                           const ItemLedger& ledger, const Draw& draw) {
  if (rest.empty()) return nullptr;
  if (expensiveForRvs) {
    // Dearest first; equal prices keep catalogue order.
    std::stable_sort(rest.begin(), rest.end(),
                     [&](const auto& a, const auto& b) { return a->Price(ledger) > b->Price(ledger); });
    const int count = static_cast<int>(rest.size());
    // count - 1 leaves the cheapest out of the draw. Eight items give min(7, 5) = 5, so picks 0 to
    // 4; three give 2, so picks 0 and 1; one gives 0 and skips the draw.
    const int bound = std::min(count - 1, MAX_EXPENSIVE_PICKS);
    // The clamp keeps the index valid whatever the supplied draw returns; a missing draw means the
    // dearest.
    const int pick = bound > 0 && draw ? std::clamp(draw(bound), 0, bound - 1) : 0;
    return rest[static_cast<std::size_t>(pick)];
  }
  MetaData::SortItemsByPrice(rest, ledger);
  for (const std::shared_ptr<BuyableItem>& item : rest) {
    // With cash 100 and prices 40, 100 and 120 this returns the 120 item, since a price equal to
    // the cash is covered. If cash covers them all, the loop ends and the cheapest is returned.
    if (ledger.Cash() < item->Price(ledger)) return item;
  }
  return rest.front();
}

void BuyItemScreen::OnItemBought(const std::shared_ptr<BuyableItem>& item) {
  if (item) {
    if (IslandFocus* island = ShownIsland::Of(GetRuntime()).Get()) island->Focus(true, *item);
  }
  // For an item got at 1.5 s, "NO THANKS" would otherwise still appear at 2.0 s, ahead of
  // "CONTINUE" at 2.3 s.
  engine::StopRoutine(*this, noThanksRoutine_);
  SetActive(firstCard, false);
  SetActive(secondCard, false);
  SetActive(noThanks, false);
  if (background) background->SetEnabled(false);
  engine::StartRoutine(*this, ShowContinue());
}

engine::Routine BuyItemScreen::ShowNoThanks() {
  co_await engine::WaitForSeconds(NO_THANKS_DELAY);
  SetActive(noThanks, true);
}

engine::Routine BuyItemScreen::ShowContinue() {
  co_await engine::WaitForSeconds(CONTINUE_DELAY);
  SetActive(continueBtn, true);
}
