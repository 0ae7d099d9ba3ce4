// The end-of-level flow in the real main scene, on a fixed step: when it banks,
// when it raises its next-level event, which steps it shows on each branch, and
// what the saved cash holds afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/sdk/remote_config_client.h"
#include "game/app/main/bonus_goal_progress.h"
#include "game/app/main/main.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/meta/items/meta_data.h"
#include "game/run/levels/level_base.h"
#include "game/screens/end_flow/game_done_panel.h"
#include "game/screens/home/world_overlay.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/game/run/mode/run_mode_fixture.h"

namespace {

constexpr float STEP = 1.0f / 60.0f;  // the main-scene fixture's fixed step
constexpr float TOLERANCE = 3 * STEP;
constexpr float WEALTH = 200.0f;  // 200 earnings: the count takes 0.9 s
constexpr float COUNT = 0.9f;
constexpr float AFTER_BANKING = 1.8f + COUNT;  // 0.5 + 0.8 + the count + 0.5
constexpr float LEADERBOARD = 2.75f;           // 0.5 + 0.5 + 0.25 + 0.5 + 1.0
// The collectible step of a fresh save, answered the frame its buttons show: 0.2 + 0.3, and 0.1 more
// when the bar is not full (levels 3 and 13 fill it, 7 and 15 do not).
constexpr float COLLECTIBLES_FULL = 0.5f + STEP;
constexpr float COLLECTIBLES_PARTIAL = 0.6f + STEP;

/// Writes down when the flow raised its next-level event.
class NextProbe final : public engine::Component {
 public:
  void OnNext() { raisedAt.push_back(now); }
  float now = 0.0f;
  std::vector<float> raisedAt;
};

struct FlowRecord {
  float bankedAt = -1.0f;
  std::vector<float> nextAt;
  bool bonusMultiplierShown = false, extraMultiplierShown = false, leaderboardShown = false, offerShown = false,
       itemOfferShown = false, collectiblesShown = false, giftShown = false;
};

class EndFlowTimeline : public run_mode_test::MainSceneTest {
 protected:
  struct Setup {
    int level = 7;  // odd and past 5: no item offer
    LevelType type = LevelType::Normal;
    bool reachedGoal = true;
    bool video = false;
    nlohmann::json remote = nlohmann::json::object();
  };

  GameDonePanel& Begin(const Setup& setup) {
    engine::RemoteConfigClient::Of(runtime).SetSourceValues(setup.remote);
    mode = &Enter(setup.level);
    RunUntilLoaded(*mode);
    auto heldAds = std::make_unique<run_mode_test::HeldAds>();
    ads = heldAds.get();
    ads->rewardedReady = setup.video;
    Main::Instance()->pelkoAds = std::move(heldAds);
    playedLevel = engine::Ref<LevelBase>(mode->Level());
    save = SaveGameManager::Instance();
    save->SetCash(1000);
    cashBefore = save->Cash();
    mode->currentLevelType->Set(setup.type);
    panel = mode->ShowGameDonePanel();
    EXPECT_NE(panel, nullptr);
    panel->wealth->SetAndInvoke(WEALTH);
    probe = &runtime.CreateObject("Probe").AddComponent<NextProbe>();
    panel->OnNextClicked.AddListener(engine::Listener<>::Bind(probe, &NextProbe::OnNext));
    panel->StartEndFlow(setup.reachedGoal);
    return *panel;
  }

  /// Steps the flow for `seconds`; `act` runs every frame with the flow's time.
  template <class Act>
  void Play(float seconds, Act act) {
    for (; probe->now < seconds; probe->now += DT) {
      runtime.Frame(DT);
      if (run.bankedAt < 0 && panel->Banked()) run.bankedAt = probe->now;
      run.bonusMultiplierShown |= panel->bonusMultiplier->Owner().ActiveInHierarchy();
      run.extraMultiplierShown |= panel->extraMultiplier->Owner().ActiveInHierarchy();
      run.leaderboardShown |= panel->leaderboard->Owner().ActiveInHierarchy();
      run.offerShown |= panel->bonusLevelRv->Owner().ActiveInHierarchy();
      run.itemOfferShown |= panel->buyItemScreen->Owner().ActiveInHierarchy();
      run.collectiblesShown |= panel->collectibles->Owner().ActiveInHierarchy();
      run.giftShown |= panel->getGiftScreen->Owner().ActiveInHierarchy();
      AnswerTheGames();
      act();
    }
    run.nextAt = probe->raisedAt;
  }
  void Play(float seconds) {
    Play(seconds, [] {});
  }

  /// Answers what the flow waits for at once: "NO THANKS" to the multiplier game, to the collectible
  /// step (or "CONTINUE" when its bar did not fill) and (unless the test takes it) to the gift box; on a
  /// bonus level the
  /// needle is tapped as soon as it swings, and the bonus goal's phases (which this normal level's goal
  /// does not publish) are stood in for.
  void AnswerTheGames() {
    GameDoneExtraMultiplier& extra = *panel->extraMultiplier;
    if (extra.Owner().ActiveInHierarchy() && Pressable(extra.noThanksBtn)) extra.noThanksBtn->Click();
    for (const engine::Ref<engine::Button>& answer :
         {panel->collectibles->nothanksBtn, panel->collectibles->continueBtn}) {
      if (answerCollectibles && Pressable(answer)) answer->Click();
    }
    GetGiftScreen& gift = *panel->getGiftScreen;
    if (declineGift && gift.Owner().ActiveInHierarchy() && Pressable(gift.noThanks)) gift.noThanks->Click();
    GameDoneBonusMultiplier& bonus = *panel->bonusMultiplier;
    if (!bonus.Owner().ActiveInHierarchy()) return;
    BonusGoalProgressValue& progress = *bonus.bonusGoalProgress;
    if (progress.Value() == BonusGoalProgress::Overview) progress.SetAndInvoke(BonusGoalProgress::TapTime);
    if (progress.Value() == BonusGoalProgress::TapTime && Pressable(bonus.choiceButton)) bonus.choiceButton->Click();
    if (progress.Value() == BonusGoalProgress::Walk) progress.SetAndInvoke(BonusGoalProgress::End);
  }

  static bool Pressable(const engine::Ref<engine::Button>& button) {
    return button && button->Owner().ActiveInHierarchy() && button->IsInteractable();
  }

  bool answerCollectibles = true;
  LevelMode* mode = nullptr;
  run_mode_test::HeldAds* ads = nullptr;
  SaveGameManager* save = nullptr;
  GameDonePanel* panel = nullptr;
  NextProbe* probe = nullptr;
  engine::Ref<LevelBase> playedLevel;
  std::int64_t cashBefore = 0;
  bool declineGift = true;
  FlowRecord run;
};

// ---- The branches that end on their own ----------------------------------------------------

struct BranchCase {
  const char* name;
  LevelType type;
  bool reachedGoal;
  bool video;
  bool leaderboard;
  float bankedAt;
  bool bonusMultiplier, extraMultiplier;
};

class EndFlowBranches : public EndFlowTimeline, public testing::WithParamInterface<BranchCase> {};

TEST_P(EndFlowBranches, BankOnceAndRaiseTheNextLevelOnceOnTime) {
  const BranchCase& c = GetParam();
  Begin({.type = c.type,
         .reachedGoal = c.reachedGoal,
         .video = c.video,
         .remote = {{"B_SHOW_LEADERBOARD", c.leaderboard}}});
  Play(12.0f);
  EXPECT_NEAR(run.bankedAt, c.bankedAt, TOLERANCE);
  const bool bonus = c.type == LevelType::Bonus;
  const float nextAt =
      c.bankedAt + AFTER_BANKING + (bonus ? 0.0f : (c.leaderboard ? LEADERBOARD : 0.0f) + COLLECTIBLES_PARTIAL);
  ASSERT_EQ(run.nextAt.size(), 1u);
  EXPECT_NEAR(run.nextAt[0], nextAt, TOLERANCE);
  EXPECT_EQ(run.bonusMultiplierShown, c.bonusMultiplier);
  EXPECT_EQ(run.extraMultiplierShown, c.extraMultiplier);
  EXPECT_EQ(run.leaderboardShown, c.leaderboard && !bonus);
  EXPECT_FALSE(run.offerShown);  // level 7 offers no bonus level, no item and no gift box
  EXPECT_FALSE(run.itemOfferShown);
  EXPECT_FALSE(run.giftShown);
  EXPECT_EQ(run.collectiblesShown, !bonus);
  EXPECT_EQ(panel->Earnings(), 200 * (c.bonusMultiplier ? panel->bonusMultiplier->Value() : 1));
  EXPECT_EQ(save->Cash(), cashBefore + panel->Earnings());
  EXPECT_EQ(panel->cash->text->text, std::to_string(save->Cash()));
  EXPECT_FALSE(playedLevel);  // the run mode heard the next-level event and loaded another level
}

INSTANTIATE_TEST_SUITE_P(
    Flow, EndFlowBranches,
    testing::Values(
        // A normal level climbs 1.4 s; a mini-game adds its 0.3 s pause.
        BranchCase{"NormalWithoutVideo", LevelType::Normal, true, false, true, 1.4f, false, false},
        BranchCase{"NormalWithVideo", LevelType::Normal, true, true, true, 1.7f, false, true},
        BranchCase{"LeaderboardOff", LevelType::Normal, true, false, false, 1.4f, false, false},
        // A bonus level counts its pile 0.9 s and pauses 0.3 s; only a runner at the goal taps: the
        // needle is tapped the frame it swings, the walk starts 0.8 s later and the game is done 0.4 s
        // after the walk's end (the phases a frame apart).
        BranchCase{"BonusReachedGoal", LevelType::Bonus, true, true, true, 1.2f + 0.8f + 0.4f + 2 * STEP, true, false},
        BranchCase{"BonusNotReachedWithVideo", LevelType::Bonus, false, true, true, 1.5f, false, true},
        BranchCase{"BonusNotReachedWithoutVideo", LevelType::Bonus, false, false, true, 1.2f, false, false}),
    [](const testing::TestParamInfo<BranchCase>& param) { return std::string(param.param.name); });

TEST_F(EndFlowTimeline, TheLeaderboardRanksTheSavedNetWorth) {
  GameDonePanel& flow = Begin({});
  bool checked = false;
  Play(8.0f, [&] {
    if (checked || !flow.leaderboard->Owner().ActiveInHierarchy()) return;
    checked = true;
    EXPECT_EQ(flow.netWorth->Value(), save->Networth());
    const LeaderboardPlayer& you = *flow.leaderboard->humanPlayers.front();
    EXPECT_EQ(you.CachedNetworth(), save->Networth());
    EXPECT_EQ(you.gamerTag->text, GameDoneLeaderboard::PLAYER_NAME);
  });
  EXPECT_TRUE(checked);
}

// ---- The item offer after level 3 -------------------------------------------------------------

class EndFlowItemOffer : public EndFlowTimeline, public testing::WithParamInterface<bool> {};

TEST_P(EndFlowItemOffer, HoldsTheFlowUntilItIsClosedAndTheCashCounterShowsWhatIsLeft) {
  const bool buy = GetParam();  // the cheaper card is bought, then "CONTINUE"; else "NO THANKS"
  GameDonePanel& flow = Begin({.level = 3});
  const float offerAt = 1.4f + AFTER_BANKING;
  float shownAt = -1.0f;
  float closedAt = -1.0f;
  int paid = 0;
  Play(offerAt + 12.0f, [&] {
    BuyItemScreen& offer = *flow.buyItemScreen;
    if (shownAt < 0 && offer.Owner().ActiveInHierarchy()) shownAt = probe->now;
    if (buy && shownAt >= 0 && Pressable(offer.firstCard->buyButton)) {
      paid = offer.firstCard->Item()->Price(*save);
      offer.firstCard->buyButton->Click();
    }
    // Closed well after its buttons showed: the flow waits for it all that time.
    const engine::Ref<engine::Button> close = buy ? offer.continueBtn : offer.noThanks;
    if (closedAt < 0 && shownAt >= 0 && probe->now >= shownAt + 5.0f) {
      EXPECT_TRUE(Pressable(close));
      EXPECT_TRUE(probe->raisedAt.empty());
      EXPECT_FALSE(flow.leaderboard->Owner().ActiveInHierarchy());
      closedAt = probe->now;
      close->Click();
    }
  });
  EXPECT_NEAR(shownAt, offerAt, TOLERANCE);
  ASSERT_GE(closedAt, 0.0f);
  EXPECT_TRUE(run.leaderboardShown);
  ASSERT_EQ(run.nextAt.size(), 1u);
  EXPECT_NEAR(run.nextAt[0], closedAt + LEADERBOARD + COLLECTIBLES_FULL, TOLERANCE);
  EXPECT_EQ(save->Inventory().Slots().size(), buy ? 1u : 0u);
  EXPECT_EQ(buy, paid > 0);
  EXPECT_EQ(save->Cash(), cashBefore + flow.Earnings() - paid);
  EXPECT_EQ(flow.cash->text->text, std::to_string(save->Cash()));
}

INSTANTIATE_TEST_SUITE_P(Flow, EndFlowItemOffer, testing::Bool(), [](const testing::TestParamInfo<bool>& param) {
  return std::string(param.param ? "Bought" : "Declined");
});

// ---- The gift box after level 3 ---------------------------------------------------------------

// The gift box after banking: the earnings and the cash make way for it, and the cash shows the saved
// cash again once the box is closed.
TEST_F(EndFlowTimeline, TheGiftBoxTakesTheCountersPlaceAndTheCashComesBackSaved) {
  declineGift = false;
  GameDonePanel& flow = Begin({.level = 3, .video = true});  // level 3 offers the box
  bool sawCountersHidden = false, taken = false;
  Play(12.0f, [&] {
    GetGiftScreen& gift = *flow.getGiftScreen;
    // An item is shown on the island first; "CONTINUE" then closes the box.
    if (taken && gift.Owner().ActiveInHierarchy() && Pressable(gift.continueBtn)) gift.continueBtn->Click();
    if (taken || !gift.Owner().ActiveInHierarchy()) return;
    sawCountersHidden = !flow.income->Owner().ActiveSelf() && !flow.cash->Owner().ActiveSelf();
    gift.OnGiftOpened();
    flow.cash->SetValue(0);  // a stale figure the flow must replace
    gift.getButton->Click();
    taken = true;
  });
  ASSERT_TRUE(taken);
  EXPECT_TRUE(sawCountersHidden);
  ASSERT_EQ(run.nextAt.size(), 1u);
  EXPECT_EQ(flow.cash->text->text, std::to_string(save->Cash()));
}

// ---- The bonus-level offer after level 15 -----------------------------------------------------

constexpr float OFFER_AT = 1.4f + AFTER_BANKING + LEADERBOARD + COLLECTIBLES_PARTIAL;

TEST_F(EndFlowTimeline, ADeclinedOfferEndsTheFlow) {
  GameDonePanel& flow = Begin({.level = 15, .video = false});
  bool pressed = false;
  Play(OFFER_AT + 2.0f, [&] {
    if (pressed || !flow.bonusLevelRv->Owner().ActiveInHierarchy() || probe->now < OFFER_AT + 0.5f) return;
    pressed = true;
    flow.bonusLevelRv->noThanksButton->Click();
  });
  ASSERT_TRUE(pressed);
  ASSERT_EQ(run.nextAt.size(), 1u);
  EXPECT_NEAR(run.nextAt[0], OFFER_AT + 0.5f, TOLERANCE);
}

TEST_F(EndFlowTimeline, AnAcceptedOfferLoadsTheBonusLevelAndTheFlowEndsWithoutNext) {
  GameDonePanel& flow = Begin({.level = 15, .video = true});
  ads->rewardedSucceeds = true;
  bool pressed = false;
  Play(OFFER_AT + 8.0f, [&] {
    if (pressed || !flow.bonusLevelRv->Owner().ActiveInHierarchy()) return;
    pressed = true;
    flow.bonusLevelRv->bonusLevelRvButton->Click();
  });
  ASSERT_TRUE(pressed);
  EXPECT_TRUE(run.nextAt.empty());
  EXPECT_FALSE(mode->IsLoading());
  EXPECT_EQ(mode->CurrentLevelType(), LevelType::Bonus);
  EXPECT_FALSE(flow.IsVisible());
}

TEST_F(EndFlowTimeline, AnAcceptedOfferWhoseLevelNeverComesEndsTheFlow) {
  GameDonePanel& flow = Begin({.level = 15, .video = true});
  flow.bonusLevelRv->goToBonusLevel = std::make_shared<PelkoBase::BoolValue>();  // nobody loads it
  float pressedAt = -1.0f;
  Play(OFFER_AT + 6.0f, [&] {
    if (pressedAt >= 0 || !flow.bonusLevelRv->Owner().ActiveInHierarchy()) return;
    pressedAt = probe->now;
    flow.bonusLevelRv->bonusLevelRvButton->Click();
  });
  ASSERT_GE(pressedAt, 0.0f);
  ASSERT_EQ(run.nextAt.size(), 1u);
  EXPECT_NEAR(run.nextAt[0], pressedAt + GameDonePanel::BONUS_LOAD_GRACE, TOLERANCE);
}

// ---- The collectible step after the leaderboard ------------------------------------------------

constexpr float COLLECTIBLES_AT = 1.4f + AFTER_BANKING + LEADERBOARD;

TEST_F(EndFlowTimeline, TheCollectibleStepShowsAloneOverTheWorldStripAndWaitsForItsAnswer) {
  answerCollectibles = false;
  GameDonePanel& flow = Begin({.level = 13});  // fills the bar; odd past 5: no item offer
  Play(COLLECTIBLES_AT + COLLECTIBLES_FULL + 3.0f);
  EXPECT_TRUE(run.nextAt.empty());
  ASSERT_TRUE(flow.collectibles->Owner().ActiveInHierarchy());
  EXPECT_FALSE(flow.complete->ActiveSelf() || flow.multiplier->ActiveSelf() || flow.income->Owner().ActiveSelf() ||
               flow.cash->Owner().ActiveSelf());
  WorldOverlay* strip = nullptr;
  ASSERT_TRUE(PelkoBase::UiManager::Instance()->TryGetOverlay(strip));
  EXPECT_TRUE(strip->IsVisible());
  EXPECT_FALSE(strip->progressIndicator->Owner().ActiveSelf());
  const float answeredAt = probe->now;
  flow.collectibles->nothanksBtn->Click();
  Play(answeredAt + 0.5f);
  ASSERT_EQ(run.nextAt.size(), 1u);
  EXPECT_NEAR(run.nextAt[0], answeredAt, TOLERANCE);
  EXPECT_EQ(save->UnlockingIndex(), 2);
}

TEST_F(EndFlowTimeline, WithNoPairLeftTheCollectibleStepIsSkipped) {
  Begin({});
  for (int pair = 0; pair < save->TotalCollectPairs(); ++pair) {
    save->UnlockPositiveCollectible(pair);
    save->UnlockNegativeCollectible(pair);
  }
  save->FindNextCollectibleToUnlock();
  ASSERT_FALSE(save->HasCollectibleToUnlock());
  Play(12.0f);
  EXPECT_FALSE(run.collectiblesShown);
  ASSERT_EQ(run.nextAt.size(), 1u);
  EXPECT_NEAR(run.nextAt[0], COLLECTIBLES_AT, TOLERANCE);
}

// ---- Start state and cancelling -------------------------------------------------------------

TEST_F(EndFlowTimeline, HidingThePanelEndsTheFlowBeforeItBanks) {
  GameDonePanel& flow = Begin({});
  Play(6.0f, [&] {
    if (probe->now >= 1.0f && flow.IsVisible()) flow.Hide();
  });
  EXPECT_LT(run.bankedAt, 0.0f);
  EXPECT_TRUE(run.nextAt.empty());
  EXPECT_EQ(save->Cash(), cashBefore);
}

TEST_F(EndFlowTimeline, TheIncomeFollowsTheWealthAndTheTokensFromTheGoalOn) {
  GameDonePanel& flow = Begin({});
  EXPECT_EQ(flow.income->text->text, "200");
  flow.wealth->SetAndInvoke(12.5f);
  EXPECT_EQ(flow.income->text->text, "12");
  flow.multipliersCollected->SetAndInvoke(2);
  EXPECT_EQ(flow.income->text->text, "38");  // 12.5 x 3, half to even
  EXPECT_EQ(flow.multiText->text, "*3");
  flow.multipliersCollected->SetAndInvoke(0);
}

struct CityBuilderCase {
  int level;
  int tokens;
};

class EndFlowCityBuilder : public EndFlowTimeline, public testing::WithParamInterface<CityBuilderCase> {};

// Tokens count as collected on the first level; from the second on the panel forces five (x6).
TEST_P(EndFlowCityBuilder, ForcesFiveTokensFromTheSecondLevel) {
  engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"B_USE_CITY_BUILDER", true}});
  LevelMode& entered = Enter(GetParam().level);
  RunUntilLoaded(entered);
  GameDonePanel* shown = entered.ShowGameDonePanel();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->multipliersCollected->Value(), GetParam().tokens);
  shown->multipliersCollected->Set(0);  // the value asset lives for the process
}

INSTANTIATE_TEST_SUITE_P(Flow, EndFlowCityBuilder,
                         testing::Values(CityBuilderCase{1, 0}, CityBuilderCase{2, 5}, CityBuilderCase{7, 5}));

// ---- The chest room with three keys ------------------------------------------------------------

struct ChestRoomCase {
  const char* name;
  bool cityBuilder;
  bool itemPrize;  // the cheapest item the cash does not cover is the best prize
};

class EndFlowChestRoom : public EndFlowTimeline, public testing::WithParamInterface<ChestRoomCase> {};

// Three keys open the room after the multiplier, over the hidden earnings; the flow waits until the
// room closes, then banks and ends.
TEST_P(EndFlowChestRoom, ThreeKeysOpenTheRoomWithItsBestPrizeAndTheFlowWaitsForIt) {
  const ChestRoomCase& c = GetParam();
  nlohmann::json remote = nlohmann::json::object();
  if (c.cityBuilder) remote["B_USE_CITY_BUILDER"] = true;
  GameDonePanel& flow = Begin({.remote = remote});
  save->chestRoomKeys->Set(ChestRoom::KEYS_TO_OPEN);
  ChestRoom* room = nullptr;
  ASSERT_TRUE(PelkoBase::UiManager::Instance()->TryGetOverlay(room));
  bool sawRoom = false, earningsHidden = false;
  Play(4.0f, [&] {
    if (sawRoom || !room->IsVisible()) return;
    sawRoom = true;
    earningsHidden = !flow.income->Owner().ActiveSelf();
    EXPECT_FALSE(flow.Banked());
  });
  ASSERT_TRUE(sawRoom) << c.name;
  EXPECT_TRUE(earningsHidden) << c.name;
  EXPECT_TRUE(run.nextAt.empty()) << c.name << ": the flow went on under the room";
  ASSERT_EQ(room->BestReward().has_value(), c.itemPrize) << c.name;
  if (c.itemPrize) {
    const auto item = save->metaData->GetCheapestLockedNotBuyableItem(*save);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(room->BestReward()->customReward, item->ChestReward().customReward) << c.name;
  }
  room->Hide();  // the room's next button
  Play(12.0f);
  EXPECT_TRUE(flow.Banked()) << c.name;
  EXPECT_EQ(run.nextAt.size(), 1u) << c.name;
  save->chestRoomKeys->Set(0);  // the value asset lives for the process
}

INSTANTIATE_TEST_SUITE_P(Flow, EndFlowChestRoom,
                         testing::Values(ChestRoomCase{"ItemPrize", false, true},
                                         ChestRoomCase{"CityBuilderMoneyPrize", true, false}),
                         [](const testing::TestParamInfo<ChestRoomCase>& chest) {
                           return std::string(chest.param.name);
                         });

TEST_F(EndFlowTimeline, WithoutThreeKeysTheChestRoomIsSkipped) {
  Begin({});
  save->chestRoomKeys->Set(2);
  ChestRoom* room = nullptr;
  ASSERT_TRUE(PelkoBase::UiManager::Instance()->TryGetOverlay(room));
  bool sawRoom = false;
  Play(12.0f, [&] { sawRoom |= room->IsVisible(); });
  EXPECT_FALSE(sawRoom);
  EXPECT_EQ(run.nextAt.size(), 1u);
  save->chestRoomKeys->Set(0);
}

}  // namespace
