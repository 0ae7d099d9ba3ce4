/*
 * Feeds the runner the triggers of investment gates, checkpoints and the goal, and checks what
 * happens at once and what waits for an interstitial. The fixture hands Main a fake ads service
 * that holds the callback of an ad until the test calls Close, so the state during the ad can be
 * looked at. Tests build a trigger under the object it belongs to and pass its collider straight
 * to OnTriggerEnter, so the runner does not have to reach it. Picks are heard through the
 * stockPicked value that the fixture shares with the player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/splines/spline_positioner.h"
#include "game/ads/run_ads.h"
#include "game/app/main/main.h"
#include "game/framework/ads/pelko_ads.h"
#include "game/framework/modes/game_mode_controller.h"
#include "game/run/segments/segment_goal.h"
#include "game/track/boards/board_stock.h"
#include "game/track/checkpoints/checkpoint.h"
#include "game/track/goal/goal.h"
#include "game/track/stocks/gate.h"
#include "game/track/stocks/segment_invest.h"
#include "tests/game/player/player_fixture.h"

namespace player_test {
namespace {

/// Shows every interstitial asked for and closes it when the test says so.
class HeldInterstitials final : public PelkoBase::PelkoAds {
 public:
  void ShowBanner(const std::string&) override {}
  void HideBanner() override {}
  // Keeps the callback instead of running it, which leaves the ad open. There is one slot: a
  // second request before Close replaces the first callback, which then never runs.
  void ShowInterstitial(const std::string& placement, Callback doneCallback) override {
    shown.push_back(placement);
    pending = std::move(doneCallback);
  }
  bool CanShowInterstitial() override { return true; }
  bool IsRewardedVideoReady() override { return false; }
  void SuggestRewardedVideo(const std::string&) override {}
  // No rewarded video is ever ready here, so a request fails at once and the caller is not left
  // waiting; the success callback is dropped.
  void ShowRewardVideo(const std::string&, Callback, Callback failCallback) override {
    if (failCallback) failCallback();
  }
  // Ends the held ad by running its callback; with nothing pending it does nothing.
  void Close() {
    Callback done = std::move(pending);
    // The slot is emptied before the call, so a callback that asks for another interstitial can
    // store its own without losing it here. A moved-from callback need not be empty, hence the
    // explicit reset.
    pending = {};
    if (done) done();
  }

  std::vector<std::string> shown;
  Callback pending;
};

// Starts each test with the runner running, 20 money and no ad shown yet.
class GatesAndGoal : public PlayerFixture {
 protected:
  GatesAndGoal() {
    engine::SceneObject& mainObject = runtime.CreateObject("Main");
    mainObject.AddComponent<PelkoBase::GameModeController>();
    Main& main = mainObject.AddComponent<Main>();
    auto held = std::make_unique<HeldInterstitials>();
    // Taken before the move, since held is null afterwards. Main owns the fake, so this pointer is
    // good only while Main keeps it.
    ads = held.get();
    main.pelkoAds = std::move(held);
    // Player and test must hold the same value object, or listeners added by the test would hear
    // no pick.
    player->stockPicked = stockPicked;
    StartRunning();
    SetMoney(20.0f);
  }

  /// An investment segment with its gate and the gate's trigger; returns the trigger.
  engine::Collider& InvestSegment(SegmentInvest** segmentOut = nullptr) {
    // Each call builds a new segment with its own gate, so three calls stand for three different
    // gates.
    engine::SceneObject& segmentObject = runtime.CreateObject("Invest");
    SegmentInvest& segment = segmentObject.AddComponent<SegmentInvest>();
    engine::SceneObject& lookAt = runtime.CreateChild(segmentObject, "LookAt");
    // The height of 3 comes back as boardLookAt.y in the published pick.
    lookAt.GetTransform().SetPosition({0.0f, 3.0f, 45.0f});
    segment.boardLookAt = &lookAt;
    engine::SceneObject& gateObject = runtime.CreateChild(segmentObject, SegmentInvest::GATE_NAME);
    gateObject.AddComponent<Gate>();
    segment.SetStocks(left, right, ChoiceType::Stock);
    engine::SceneObject& trigger = MakeTrigger(Layers::GateTrigger, {0.0f, 0.0f, 40.0f});
    trigger.GetTransform().SetParent(&gateObject.GetTransform());
    if (segmentOut) *segmentOut = &segment;
    return *trigger.GetComponent<engine::BoxCollider>();
  }

  /// A checkpoint trigger, inside a goal segment or not.
  engine::Collider& CheckpointTrigger(bool inGoal, Checkpoint** checkpointOut = nullptr) {
    engine::SceneObject& root = runtime.CreateObject("Segment");
    // The root stays inactive until the goal segment, checkpoint and trigger are in place, so they
    // become active together as one finished hierarchy.
    root.SetActive(false);
    // The component on the root is the one difference between a checkpoint inside the goal and one
    // outside it.
    if (inGoal) root.AddComponent<SegmentGoal>();
    engine::SceneObject& checkpointObject = runtime.CreateChild(root, "Checkpoint");
    Checkpoint& checkpoint = checkpointObject.AddComponent<Checkpoint>();
    engine::SceneObject& trigger = MakeTrigger(Layers::CheckpointTrigger, {0.0f, 0.0f, 40.0f});
    trigger.GetTransform().SetParent(&checkpointObject.GetTransform());
    root.SetActive(true);
    if (checkpointOut) *checkpointOut = &checkpoint;
    return *trigger.GetComponent<engine::BoxCollider>();
  }

  std::shared_ptr<StockPickedValue> stockPicked = std::make_shared<StockPickedValue>();
  // The two stocks are told apart by pointer, so they need no distinct contents.
  std::shared_ptr<StockData> left = std::make_shared<StockData>();
  std::shared_ptr<StockData> right = std::make_shared<StockData>();
  HeldInterstitials* ads = nullptr;
  Ads::RunAds runAds{runtime};  // the run mode keeps one while it is entered
};

TEST_F(GatesAndGoal, TheGatePicksTheSideOfTheOffsetAndPublishesThePick) {
  struct Case {
    const char* name;
    float offset;
    bool leftPicked;
  };
  // Zero is the boundary and belongs to the left: -1 and 0 pick left, 0.8 picks right.
  const Case cases[] = {{"left", -1.0f, true}, {"centre counts as left", 0.0f, true}, {"right", 0.8f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Follower().SetMotionOffset({c.offset, 0.0f});
    std::vector<StockPick> picks;
    stockPicked->AddListener(engine::Listener<StockPick>([&picks](StockPick pick) { picks.push_back(pick); }));
    player->OnTriggerEnter(InvestSegment());
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].stock, c.leftPicked ? left : right);
    EXPECT_NEAR(picks[0].boardLookAt.y, 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(player->WantedSpeed(), variables->player.boardSpeed);
    // The listener above refers to this pass's local picks. A new value object for the next pass
    // leaves that listener behind, so it is not called once picks is gone.
    stockPicked = std::make_shared<StockPickedValue>();
    player->stockPicked = stockPicked;
  }
}

TEST_F(GatesAndGoal, ThePassedGatesBoardChangesTheMoneyByItsDrawnResultOnce) {
  // A bare board: no screen parts, its graph takes no time.
  engine::SceneObject& templates = runtime.CreateObject("Templates");
  // The template's parent is inactive so that the template itself does not play; the segment's own
  // board is the one under test.
  templates.SetActive(false);
  engine::SceneObject& boardTemplate = runtime.CreateChild(templates, "Board");
  boardTemplate.AddComponent<engine::SplinePositioner>();
  BoardStock& board = boardTemplate.AddComponent<BoardStock>();
  board.stockCompleted = stockCompleted;
  variables->board.brightTemplate = &boardTemplate;
  // Equal bounds leave the draw one possible result, 10 %, so 20 money must become 20 * 1.10 = 22.
  left->percentChange = {10.0f, 10.0f};
  SegmentInvest* segment = nullptr;
  engine::Collider& trigger = InvestSegment(&segment);
  segment->variables = variables;
  Settle();
  Follower().SetMotionOffset({-1.0f, 0.0f});
  player->OnTriggerEnter(trigger);
  ASSERT_NE(segment->GetBoard(), nullptr);
  EXPECT_FLOAT_EQ(Money(), 20.0f);  // the board plays first
  runtime.RunFrames(150, FRAME);
  EXPECT_FALSE(segment->GetBoard()->Owner().ActiveSelf());
  EXPECT_NEAR(Money(), 22.0f, 1e-3f);
  EXPECT_FLOAT_EQ(player->WantedSpeed(), variables->player.Speed());
  // A result paid a second time would show here as 22 * 1.10 = 24.2.
  runtime.RunFrames(60, FRAME);
  EXPECT_NEAR(Money(), 22.0f, 1e-3f);
}

TEST_F(GatesAndGoal, OnlyTheGateOfTheRemoteNumberWaitsForTheGateInterstitial) {
  remote->Override<"B_INTERSTITIAL_AFTER_GATE">(true);
  // Gates are counted from one as they are passed, so the second contact below is the one that
  // shows the ad.
  remote->Override<"I_INTERSTITIAL_AFTER_GATE_NUMBER">(2);
  int picks = 0;
  stockPicked->AddListener(engine::Listener<StockPick>([&picks](StockPick) { ++picks; }));

  player->OnTriggerEnter(InvestSegment());
  EXPECT_EQ(picks, 1);
  EXPECT_TRUE(ads->shown.empty());

  player->OnTriggerEnter(InvestSegment());
  EXPECT_EQ(ads->shown, std::vector<std::string>{"Gate"});
  EXPECT_EQ(picks, 1) << "the second gate's pass waits for the ad";
  // Closing the ad runs the held callback, and that is what lets the second pick through.
  ads->Close();
  EXPECT_EQ(picks, 2);

  // The third gate goes through without an ad: the number must match exactly and does not mean
  // every gate from there on.
  player->OnTriggerEnter(InvestSegment());
  EXPECT_EQ(picks, 3);
  EXPECT_EQ(ads->shown.size(), 1u);
}

TEST_F(GatesAndGoal, ACheckpointInsideTheGoalNeverShowsTheCheckpointInterstitial) {
  remote->Override<"B_IS_INGAME">(true);

  // Passing a checkpoint clears inCrash, so setting it first makes the flag show whether the pass
  // has happened yet.
  player->inCrash = true;
  player->OnTriggerEnter(CheckpointTrigger(true));
  EXPECT_TRUE(ads->shown.empty());
  EXPECT_FALSE(player->inCrash) << "passed at once";

  player->inCrash = true;
  player->OnTriggerEnter(CheckpointTrigger(false));
  EXPECT_EQ(ads->shown, std::vector<std::string>{"LevelCheckpoint"});
  EXPECT_FALSE(Follower().IsFollowing()) << "the runner waits for the ad";
  EXPECT_TRUE(player->inCrash);
  // The pass and the runner's restart both hang on the ad's callback.
  ads->Close();
  EXPECT_TRUE(Follower().IsFollowing());
  EXPECT_FALSE(player->inCrash);
}

TEST_F(GatesAndGoal, TheGoalTriggerPassesTheGoalOnceAfterTheFinishLineInterstitial) {
  remote->Override<"B_INTERSTITIAL_ON_FINISH_LINE">(true);
  engine::SceneObject& goalObject = runtime.CreateObject("Goal");
  // Inactive until confettiHat and trigger are set, so the goal does not become active with those
  // fields empty.
  goalObject.SetActive(false);
  engine::SceneObject& confetti = runtime.CreateChild(goalObject, "Confetti");
  Goal& goal = goalObject.AddComponent<Goal>();
  goal.confettiHat = &confetti;
  engine::SceneObject& trigger = MakeTrigger(Layers::GoalTrigger, {0.0f, 0.0f, 40.0f});
  trigger.GetTransform().SetParent(&goalObject.GetTransform());
  goal.trigger = trigger.GetComponent<engine::BoxCollider>();
  goalObject.SetActive(true);
  EXPECT_FALSE(confetti.ActiveSelf());

  player->OnTriggerEnter(*goal.trigger);
  EXPECT_EQ(ads->shown, std::vector<std::string>{"FinishLine"});
  // While the ad is open the goal is not yet reached; everything checked after Close belongs to
  // the callback.
  EXPECT_FALSE(player->ReachedGoal());
  ads->Close();
  EXPECT_TRUE(player->ReachedGoal());
  EXPECT_TRUE(confetti.ActiveSelf());
  EXPECT_FALSE(goal.trigger->Enabled());

  // The trigger is disabled by now, but a direct call does not go through physics, so the contact
  // code itself has to refuse the second pass.
  player->OnTriggerEnter(*goal.trigger);
  EXPECT_EQ(ads->shown.size(), 1u) << "not again once in the goal";
}

}  // namespace
}  // namespace player_test
