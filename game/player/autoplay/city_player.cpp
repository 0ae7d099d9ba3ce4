/*
 * Claims the city's income, opens the city from the home panel and buys there, one button per
 * call. Choose is meant to be asked again and again, and each answer follows from the state of the
 * screen plus visited_. The tally is filled separately, by listeners on the reward panel, the
 * buildings and the cash, so it counts what took effect and not what was tapped.
 */
#include "game/player/autoplay/city_player.h"

#include <limits>

#include "game/app/save/save_game_manager.h"
#include "game/framework/tutorials/tutorial_manager.h"
#include "game/player/autoplay/pressable.h"
#include "game/screens/city/city_builder_reward_panel.h"
#include "game/screens/city/shown_city.h"
#include "game/screens/city/ui_open_city_builder_button.h"
#include "game/screens/home/main_panel.h"

namespace {

bool InTutorial() {
  const PelkoBase::Tutorials::TutorialManager* tutorials = PelkoBase::Tutorials::TutorialManager::Instance();
  return tutorials && tutorials->IsInTutorial;
}

}  // namespace

CityTally& CityTally::operator+=(const CityTally& other) {
  claimed += other.claimed;
  spent += other.spent;
  unlocked += other.unlocked;
  upgraded += other.upgraded;
  return *this;
}

// Taking empties the tally, so successive takes can be added up with += without counting anything
// twice.
CityTally CityPlayer::TakeTally() {
  const CityTally taken = tally_;
  tally_ = {};
  return taken;
}

engine::Button* CityPlayer::Choose(PelkoBase::Meta::CityBuilderRewardPanel& panel) {
  // Connects once per panel; later calls for the same panel leave the listener in place.
  if (rewardPanel_.Get() != &panel) {
    rewardPanel_ = engine::Ref<PelkoBase::Meta::CityBuilderRewardPanel>(&panel);
    claimed_ = panel.onRewardClaimed.Connect(engine::Listener<>::Bind(this, &CityPlayer::OnClaimed));
  }
  return panel.getButton ? panel.getButton->GetComponent<engine::Button>() : nullptr;
}

void CityPlayer::OnClaimed() {
  if (rewardPanel_ && rewardPanel_->totalGain) tally_.claimed += rewardPanel_->totalGain->Value();
}

engine::Button* CityPlayer::Choose(MainPanel& home) {
  PelkoBase::Meta::UiCityMap* city = PelkoBase::Meta::ShownCity::Of(home.GetRuntime()).View();
  if (!city || !home.cityBuilderButton) return nullptr;
  // Must come before the city is used, so that the listeners are there when the first purchase
  // happens.
  Watch(*city);
  if (city->IsOpen()) return InCity(*city);
  auto* open = home.cityBuilderButton->GetComponentInChildren<engine::Button>();
  const auto* dot = home.cityBuilderButton->GetComponentInChildren<PelkoBase::Meta::UIOpenCityBuilderButton>();
  const bool somethingToBuy = dot && dot->newContentDot && dot->newContentDot->ActiveSelf();
  // The tutorial overrides both the spending choice and visited_. Outside it, visited_ keeps a dot
  // that is still lit after the city closes from sending the bot straight back in.
  if (!Pressable(open) || !(InTutorial() || (spend_ && somethingToBuy && !visited_))) return nullptr;
  return open;
}

engine::Button* CityPlayer::InCity(PelkoBase::Meta::UiCityMap& city) {
  // Set once the city is seen open, not at the tap, so a tap that missed can be tried again.
  visited_ = true;
  engine::Button* cheapest = nullptr;
  int lowest = std::numeric_limits<int>::max();
  for (const engine::Ref<PelkoBase::Meta::UiCityMapItemCard>& card : city.Cards()) {
    if (!spend_ || !card || !card->Item() || !card->Owner().ActiveInHierarchy()) continue;
    const PelkoBase::Meta::CityMapItemData& data = card->Item()->Data();
    engine::Button* buy = data.IsUnlocked() ? card->upgradeButton.Get() : card->unlockButton.Get();
    const int price = data.IsUnlocked() ? data.UpgradePrice() : data.UnlockPrice();
    // The comparison is strict, so the first card wins a tie: with prices 500, 300 and 300 the
    // second card is bought.
    if (Pressable(buy) && price < lowest) {
      cheapest = buy;
      lowest = price;
    }
  }
  return cheapest ? cheapest : city.closeButton.Get();
}

void CityPlayer::Watch(PelkoBase::Meta::UiCityMap& city) {
  if (watched_.Get() == &city) return;
  watched_ = engine::Ref<PelkoBase::Meta::UiCityMap>(&city);
  // Drops the connections to the previous city's buildings, whose changes would otherwise still be
  // counted.
  buildingChanges_.clear();
  if (city.cityMap) {
    for (const engine::Ref<PelkoBase::Meta::CityMapItem>& item : city.cityMap->Items()) {
      if (!item) continue;
      buildingChanges_.push_back(
          item->Data().OnItemUnlocked().Connect(engine::Listener<>::Bind(this, &CityPlayer::OnUnlocked)));
      buildingChanges_.push_back(
          item->Data().OnUpgraded().Connect(engine::Listener<int>::Bind(this, &CityPlayer::OnUpgraded)));
    }
  }
  SaveGameManager* save = SaveGameManager::Instance();
  if (save && save->cashCurrency) {
    // The starting balance is read before listening; otherwise the first purchase would be
    // measured against an old balance or 0.
    cash_ = save->Cash();
    cashChanged_ = save->cashCurrency->Connect(CashCurrency::ValueListener::Bind(this, &CityPlayer::OnCashChanged));
  }
}

// While the city is open only its purchases move the cash.
void CityPlayer::OnCashChanged(std::int64_t cash) {
  // A fall from 1000 to 700 adds 300 to spent. A rise adds nothing, and the balance below follows
  // each reported change, in the city or not, so the next fall is measured from the right amount.
  if (watched_ && watched_->IsOpen() && cash < cash_) tally_.spent += cash_ - cash;
  cash_ = cash;
}
