/*
 * Runs the end of a level as one long routine that works out the earnings, lets mini games
 * multiply them, banks them and then walks through the offers, leaderboard and collectible step.
 * Show resets the screen and connects the token and wealth listeners, which keep the income
 * counter live until Hide. StartEndFlow then starts the routine, which waits on each sub-screen by
 * polling it and ends by invoking OnNextClicked. The earnings member is shared by the steps before
 * banking; later steps read their amounts from the save.
 */
#include "game/screens/end_flow/game_done_panel.h"

#include <fmt/format.h>

#include <string>
#include <type_traits>

#include "game/app/config/remote_config.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/ads/pelko_ads.h"
#include "game/framework/services/game_services.h"
#include "game/framework/ui/set_active.h"
#include "game/framework/ui/ui_manager.h"
#include "game/meta/items/meta_data.h"
#include "game/screens/end_flow/end_flow_math.h"
#include "game/screens/home/world_overlay.h"

namespace {

constexpr const char* MULTIPLIER_PARAMETER = "multiplier";
// Pauses and count lengths in seconds, in the order in which StartEndFlowCo uses them.
constexpr float BONUS_PILE_COUNT = 0.9f;
constexpr float AFTER_BONUS_COUNT = 0.3f;
constexpr float NORMAL_CLIMB = 1.4f;
constexpr float AFTER_FACTOR = 0.5f;
constexpr float AFTER_EXTRA_MULTIPLIER = 0.3f;
constexpr float AFTER_BANKING = 0.5f;
constexpr float AFTER_CASH_SHOWN = 0.8f;
constexpr float AFTER_COUNT = 0.5f;
constexpr float BEFORE_NET_WORTH_COUNT = 0.5f;
constexpr float NET_WORTH_COUNT = 0.5f;
constexpr float AFTER_POPOUT = 0.25f;
constexpr float PLAYER_ROW_COUNT = 0.5f;
constexpr float AFTER_ROLL = 0.5f;
constexpr float AFTER_POPIN = 1.0f;

}  // namespace

void GameDonePanel::Describe(engine::TypeBuilder<GameDonePanel>& t) {
  t.Base<PelkoBase::BasePanel>();
  t.Field<&GameDonePanel::buyItemScreen>("buyItemScreen");
  t.Field<&GameDonePanel::getGiftScreen>("getGiftScreen");
  t.Field<&GameDonePanel::income>("income");
  t.Field<&GameDonePanel::cash>("cash");
  t.Field<&GameDonePanel::netWorth>("netWorth");
  t.Field<&GameDonePanel::multiplier>("multiplier");
  t.Field<&GameDonePanel::complete>("complete");
  t.Field<&GameDonePanel::multiAnimator>("multiAnimator");
  t.Field<&GameDonePanel::multiText>("multiText");
  t.Field<&GameDonePanel::extraMultiplier>("extraMultiplier");
  t.Field<&GameDonePanel::bonusMultiplier>("bonusMultiplier");
  t.Field<&GameDonePanel::bonusLevelRv>("bonusLevelRv");
  t.Field<&GameDonePanel::leaderboard>("leaderboard");
  t.Field<&GameDonePanel::collectibles>("collectibles");
  t.Field<&GameDonePanel::multipliersCollected>("multipliersCollected");
  t.Field<&GameDonePanel::wealth>("wealth");
  t.Field<&GameDonePanel::currentLevelType>("currentLevelType");
  t.Field<&GameDonePanel::bonusMoneyPileCount>("bonusMoneyPileCount");
  t.Field<&GameDonePanel::bankSfx>("bankSfx");
}

// The listeners are connected before the token value may be set at the end, so that
// MultiplierCollected is in place to hear that change.
void GameDonePanel::Show() {
  BasePanel::Show();
  SetActive(complete, false);
  SetActive(buyItemScreen, false);
  SetActive(getGiftScreen, false);
  SetActive(multiplier, true);
  if (multipliersCollected)
    onTokens_ = multipliersCollected->Connect(
        PelkoBase::IntValue::ValueListener::Bind(this, &GameDonePanel::MultiplierCollected));
  if (wealth)
    onWealth_ = wealth->Connect(PelkoBase::FloatValue::ValueListener::Bind(this, &GameDonePanel::OnWealtUpdated));
  SetActive(income, true);
  // A bonus level starts at 0 because the flow counts its income up later; a normal level shows
  // the carried wealth right away.
  if (income) income->SetValue(IsBonusLevel() ? 0 : EndFlowMath::RoundMoney(Wealth()));
  SetActive(cash, false);
  if (extraMultiplier) extraMultiplier->Hide();
  if (bonusMultiplier) bonusMultiplier->Hide();
  if (bonusLevelRv) bonusLevelRv->Hide();
  earnings = 0;
  banked = false;
  SetActive(leaderboard, false);
  SetActive(netWorth, false);
  SetActive(collectibles, false);

  // With the city builder on, a normal level from level 2 onwards has its token value replaced by
  // a fixed one, which then enters the earnings through Tokens().
  const SaveGameManager* save = SaveGameManager::Instance();
  if (!IsBonusLevel() && RemoteConfig::Of(GetRuntime()).UseCityBuilder() && save && save->CurrentLevel() >= 2 &&
      multipliersCollected)
    multipliersCollected->SetAndInvoke(CITY_BUILDER_TOKENS);
}

// Once the connections are reset, later changes to tokens or wealth no longer touch the counters
// of this panel.
void GameDonePanel::Hide() {
  BasePanel::Hide();
  onTokens_.Reset();
  onWealth_.Reset();
}

void GameDonePanel::StartEndFlow(bool playerReachedGoal) {
  engine::StartRoutine(*this, StartEndFlowCo(playerReachedGoal));
}

// References are tested again after the waits, because a screen or the save manager can go away
// while the routine is suspended. A missing optional screen skips its step or ends its wait, so
// the flow does not hang on it.
engine::Routine GameDonePanel::StartEndFlowCo(bool playerReachedGoal) {
  const engine::Ref<SaveGameManager> save(SaveGameManager::Instance());
  if (!save) co_return;
  const bool bonusLevel = IsBonusLevel();
  // This level's earnings, and the net worth before they are banked.
  const std::int64_t startNetWorth = save->Networth();
  // A wealth of 120 with 2 tokens earns 120 * 3 = 360. The value is fixed here, and from now on
  // only ApplyFactor changes it.
  earnings = EndFlowMath::Earnings(Wealth(), Tokens());

  // The runner climbs the finish (a bonus runner counts its pile down meanwhile).
  if (bonusLevel) {
    // The pile and the income count run side by side for the same 0.9 seconds; only the income
    // count is waited for.
    if (bonusMoneyPileCount) bonusMoneyPileCount->SetAndInvoke(BONUS_PILE_COUNT);
    if (income) co_await engine::WaitFor(income->CountUp(BONUS_PILE_COUNT, earnings));
    co_await engine::WaitForSeconds(AFTER_BONUS_COUNT);
  } else {
    co_await engine::WaitForSeconds(NORMAL_CLIMB);
  }

  // A multiplier game: the bonus goal's tap timing, or a game behind a rewarded video.
  // A game that goes away counts as finished with the factor 1. (The waits capture only
  // this: a handle copied into a waited-on lambda is released twice by the compiler.)
  if (playerReachedGoal && bonusLevel && bonusMultiplier) {
    // Needs a bonus level whose goal was reached. A bonus level that missed its goal can still get
    // the rewarded video game in the branch below.
    bonusMultiplier->Show();
    // There are two waits because the value can be known before the game is done: the factor shows
    // on the income as soon as it exists, and the flow goes on only when the game has finished.
    co_await engine::WaitUntil([this] { return !bonusMultiplier || bonusMultiplier->HasValue(); });
    if (bonusMultiplier) ApplyFactor(bonusMultiplier->Value());
    co_await engine::WaitUntil([this] { return !bonusMultiplier || bonusMultiplier->Done(); });
  } else if (RewardedVideoReady() && extraMultiplier) {
    extraMultiplier->Show();
    co_await engine::WaitUntil([this] { return !extraMultiplier || extraMultiplier->Done(); });
    // A factor of 1 leaves the earnings as they are, so the pulse and the pause after it are
    // skipped.
    if (extraMultiplier && extraMultiplier->Multiplier() != 1) {
      ApplyFactor(extraMultiplier->Multiplier());
      co_await engine::WaitForSeconds(AFTER_FACTOR);
    }
    if (extraMultiplier) extraMultiplier->Hide();
    co_await engine::WaitForSeconds(AFTER_EXTRA_MULTIPLIER);
  }
  // The chest room, with three keys held: the player leaves it through its next button.
  ChestRoom* room = nullptr;
  const PelkoBase::UiManager* overlays = PelkoBase::UiManager::Instance();
  if (save && overlays && overlays->TryGetOverlay(room) && room->CanBeOpened()) {
    SetActive(income, false);
    room->SetBestReward(ChestRoomBestReward(*save));
    room->Show();
    // Kept in a member so that the wait below can capture only this. The room counts as left once
    // its object is inactive or gone.
    chestRoom = room;
    co_await engine::WaitWhile([this] { return chestRoom && chestRoom->Owner().ActiveSelf(); });
    SetActive(income, true);
  }

  // Banking.
  if (!save) co_return;
  // The counter has to take the cash before MoneyCollected changes the save, because AnimateValue
  // below starts from the value the counter stands at. Swapped, the count would start at its own
  // target and show no movement.
  if (cash) cash->SetValue(save->Cash());
  save->MoneyCollected(earnings);
  banked = true;
  if (bankSfx) bankSfx->Play();
  SetActive(complete, true);
  co_await engine::WaitForSeconds(AFTER_BANKING);

  // The earnings pour into the cash.
  SetActive(cash, true);
  co_await engine::WaitForSeconds(AFTER_CASH_SHOWN);
  // Both counters get the same duration, so the income reaches 0 as the cash reaches its new
  // amount. CountDown is started without a wait so that the two overlap; the wait is on the cash.
  const float count = EndFlowMath::CountDuration(earnings);
  if (income) income->CountDown(count);
  if (cash && save) co_await engine::WaitFor(cash->AnimateValue(save->Cash(), count, true));
  co_await engine::WaitForSeconds(AFTER_COUNT);

  // A bonus level ends here.
  if (bonusLevel) {
    // Offers, leaderboard and collectibles belong to normal levels only.
    OnNextClicked.Invoke();
    co_return;
  }
  // The gift, or else the item offer.
  if (getGiftScreen && getGiftScreen->CanBeShown() && RewardedVideoReady()) {
    // The gift comes first and the item offer is tried only when the gift is not shown, so a level
    // brings at most one of them. The income and cash counters make room for the gift and come
    // back after it.
    SetActive(income, false);
    SetActive(cash, false);
    SetActive(getGiftScreen, true);
    co_await engine::WaitWhile([this] { return getGiftScreen && getGiftScreen->Owner().ActiveSelf(); });
    SetActive(cash, true);
    SetActive(income, true);
    // Read again from the save, so the counter shows the balance as the gift screen left it.
    if (cash && save) cash->SetValue(save->Cash());
  } else if (buyItemScreen && buyItemScreen->CanBeShown()) {
    SetActive(buyItemScreen, true);
    co_await engine::WaitWhile([this] { return buyItemScreen && buyItemScreen->Owner().ActiveSelf(); });
    // A purchase lowered the cash the counter still shows.
    if (cash && save) cash->SetValue(save->Cash());
  }

  // The leaderboard.
  if (RemoteConfig::Of(GetRuntime()).ShowLeaderboard() && netWorth && leaderboard) {
    SetActive(income, false);
    SetActive(cash, false);
    SetActive(netWorth, true);
    // Starts from the net worth read before banking. The target is read from the save only when
    // the count begins, so it takes in what the steps in between have changed.
    netWorth->SetValue(startNetWorth);
    co_await engine::WaitForSeconds(BEFORE_NET_WORTH_COUNT);
    if (netWorth && save) co_await engine::WaitFor(netWorth->CountUp(NET_WORTH_COUNT, save->Networth()));
    if (leaderboard) {
      leaderboard->Init();
      SetActive(leaderboard, true);
      leaderboard->Popout();
    }
    co_await engine::WaitForSeconds(AFTER_POPOUT);
    if (leaderboard) {
      // Neither the row count nor the roll is waited for. The pause that follows is 0.5 seconds,
      // as long as the row count itself.
      leaderboard->CountPlayerNetworth(PLAYER_ROW_COUNT);
      leaderboard->Roll();
    }
    co_await engine::WaitForSeconds(AFTER_ROLL);
    if (leaderboard) leaderboard->Popin();
    // Gives Popin time to play before the leaderboard is switched off.
    co_await engine::WaitForSeconds(AFTER_POPIN);
    SetActive(leaderboard, false);
    SetActive(netWorth, false);
  }
  // The collectible step, on the world strip with this level done.
  if (collectibles && save && save->HasCollectibleToUnlock()) {
    SetActive(complete, false);
    SetActive(multiplier, false);
    SetActive(income, false);
    SetActive(cash, false);
    SetActive(collectibles, true);
    // RunFlow clears the done flag, so it must come before the wait below. Otherwise a flag left
    // set by an earlier level would end the step at once.
    collectibles->RunFlow();
    PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance();
    // The strip is optional: without a UI manager or overlay the collectible step runs all the
    // same.
    if (WorldOverlay* strip = ui ? ui->ShowOverlay<WorldOverlay>() : nullptr) {
      strip->LevelCompleted();
      strip->SetProgressIndicatorActive(false);
    }
    co_await engine::WaitUntil([this] { return !collectibles || collectibles->IsDone(); });
    SetActive(collectibles, false);
  }

  // The bonus-level offer. A watched video loads the bonus level, which hides this
  // panel and ends the flow; when that level does not come, the flow moves on.
  if (bonusLevelRv && BonusLevelOfferDue()) {
    bonusLevelRv->Show();
    // Done means the offer is over and the flow can go on. Accepted without Done means the bonus
    // level should be loading, so the flow holds back for BONUS_LOAD_GRACE before it moves on.
    co_await engine::WaitUntil([this] { return !bonusLevelRv || bonusLevelRv->Done() || bonusLevelRv->Accepted(); });
    if (bonusLevelRv && !bonusLevelRv->Done()) co_await engine::WaitForSeconds(BONUS_LOAD_GRACE);
  }

  OnNextClicked.Invoke();
}

// Counts only before banking, since MoneyCollected takes earnings as they stand then. 360 with a
// factor of 3 becomes 1080, held at the int range.
void GameDonePanel::ApplyFactor(int factor) {
  earnings = EndFlowMath::MultiplyEarnings(earnings, factor);
  if (income) income->SetValueAfterMultiply(earnings);
}

// Prefers the cheapest locked item that cannot be bought and falls back to the cheapest that can.
// There is no best reward with the city builder on, without meta data, or when neither search
// finds an item.
std::optional<ChestRewardData> GameDonePanel::ChestRoomBestReward(SaveGameManager& save) const {
  if (RemoteConfig::Of(GetRuntime()).UseCityBuilder() || !save.metaData) return std::nullopt;
  std::shared_ptr<BuyableItem> item = save.metaData->GetCheapestLockedNotBuyableItem(save);
  if (!item) item = save.metaData->GetCheapestLockedBuyableItem(save);
  if (!item) return std::nullopt;
  return item->ChestReward();
}

bool GameDonePanel::BonusLevelOfferDue() const {
  const SaveGameManager* save = SaveGameManager::Instance();
  const RemoteConfig& remote = RemoteConfig::Of(GetRuntime());
  return save &&
         EndFlowMath::BonusOfferDue(save->CurrentLevel(), remote.FirstBonusLevel(), remote.BonusLevelFrequency());
}

// Changes only what is shown, not the earnings member. 2 tokens give the label "*3" and turn a
// wealth of 50 into 150; the factor is 64 bits wide so that adding 1 cannot overflow.
void GameDonePanel::MultiplierCollected(int amount) {
  if (multiAnimator) multiAnimator->SetInteger(MULTIPLIER_PARAMETER, amount);
  const std::int64_t factor = static_cast<std::int64_t>(amount) + 1;
  if (multiText) multiText->SetText(fmt::format("*{}", factor));
  if (income) income->SetValueAfterMultiply(EndFlowMath::RoundMoney(static_cast<double>(Wealth()) * factor));
}

// Adding 1.0 moves the sum to double, which avoids an int overflow. 12.5 carried with 1 token
// shows 25.
void GameDonePanel::OnWealtUpdated(float carried) {
  if (income) income->SetValue(EndFlowMath::RoundMoney(static_cast<double>(carried) * (Tokens() + 1.0)));
}

// Without a level type the level counts as a normal one.
bool GameDonePanel::IsBonusLevel() const { return currentLevelType && currentLevelType->Value() == LevelType::Bonus; }

// A missing value gives 0 tokens, which means a factor of 1.
int GameDonePanel::Tokens() const { return multipliersCollected ? multipliersCollected->Value() : 0; }

float GameDonePanel::Wealth() const { return wealth ? wealth->Value() : 0.0f; }

// False without an ads service, so the steps that depend on a video are passed over.
bool GameDonePanel::RewardedVideoReady() const {
  PelkoBase::PelkoAds* ads = GameServices::Of(GetRuntime()).Ads();
  return ads && ads->IsRewardedVideoReady();
}
