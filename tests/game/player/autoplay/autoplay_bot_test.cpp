/*
 * Lets the autoplay bot play a real runner in the test runtime and checks where it steers and what
 * it records about a level. The steering tests place trigger boxes on the track, play up to a
 * distance and compare the runner's sideways offset. The level tests raise the finish and
 * end-of-level events by hand, one frame apart where the bot has to see a value first, and then
 * read its summary lines. The last test formats records directly, without a runtime.
 */
#include "game/player/autoplay/autoplay_bot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/ui/rect_transform.h"
#include "game/framework/run_events/run_events.h"
#include "game/framework/ui/ui_manager.h"
#include "game/track/stocks/segment_invest.h"
#include "tests/game/player/climbing_goal.h"
#include "tests/game/player/player_fixture.h"
#include "tests/support/bot_harness.h"
#include "tests/support/log_capture.h"

namespace autoplay_test {
namespace {

using player_test::MakeTriggerBox;
using player_test::PlayerFixture;

class AutoplayBotTest : public PlayerFixture {
 protected:
  // Hands the bot over to the runtime helper; tests keep only the returned reference.
  AutoplayBot& Play(AutoplaySettings settings) {
    return test_support::InstallBot(runtime, std::make_unique<AutoplayBot>(std::move(settings)));
  }
  float Z() const { return runner->GetTransform().Position().z; }
  float X() const { return Follower().MotionOffset().x; }
  /// Plays until the runner is `z` along the track.
  void PlayTo(float z) {
    ASSERT_TRUE(test_support::PlayUntil(
        runtime, [&] { return Z() >= z; }, 600))
        << Z();
  }
};

TEST_F(AutoplayBotTest, TheFirstTouchStartsTheRunAndWaypointsSteerItExactly) {
  AutoplaySettings settings;
  // The first number is the distance along the track and the second the sideways target. From 0
  // the runner goes to x = 1; from 10 it goes to x = -1, and by 16 it must have arrived.
  settings.waypoints = {{10.0f, -1.0f}, {0.0f, 1.0f}};  // given out of order
  AutoplayBot& bot = Play(settings);
  // The test never touches the screen itself, so reaching Ingame shows that the bot made the
  // starting touch.
  ASSERT_TRUE(test_support::PlayUntil(
      runtime, [&] { return State() == GameState::Ingame; }, 120));
  PlayTo(9.0f);
  EXPECT_NEAR(X(), 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(bot.Target(), 1.0f);
  PlayTo(16.0f);
  EXPECT_NEAR(X(), -1.0f, 1e-3f);
}

TEST_F(AutoplayBotTest, TheBotSteersAroundAnObstacleOntoMoney) {
  // The obstacle is centred on the track and the money lies beside it at x = 1.5, at the same
  // distance, so a single sideways move serves both.
  MakeTriggerBox(runtime, Layers::ObstacleTrigger, {0.0f, 0.5f, 12.0f}, {1.4f, 1.0f, 0.6f});
  MakeTriggerBox(runtime, Layers::MoneyTrigger, {1.5f, 0.5f, 12.0f}, {0.5f, 0.5f, 0.5f});
  Play({});
  PlayTo(12.0f);
  EXPECT_NEAR(X(), 1.5f, 0.3f);
}

TEST_F(AutoplayBotTest, TheBotFollowsABillArcThroughEachBill) {
  const engine::Vec3 bills[] = {{-1.5f, 0.5f, 14.0f}, {-1.0f, 0.5f, 16.0f}, {-0.5f, 0.5f, 18.0f},
                                {0.0f, 0.5f, 20.0f},  {0.5f, 0.5f, 22.0f},  {1.0f, 0.5f, 24.0f}};
  for (const engine::Vec3& bill : bills) MakeTriggerBox(runtime, Layers::MoneyTrigger, bill, {0.5f, 0.5f, 0.3f});
  Play({});
  for (const engine::Vec3& bill : bills) {
    PlayTo(bill.z);
    // Neighbouring bills are 0.5 apart sideways. A tolerance of 0.4 therefore fails a runner that
    // is still in line with the bill before.
    EXPECT_NEAR(X(), bill.x, 0.4f) << "at the bill at " << bill.z;
  }
}

TEST_F(AutoplayBotTest, TheGatePolicyPicksTheDoorTheRunnerPassesThrough) {
  // The loser is passed to SetStocks first and stands on the left, the gainer on the right.
  // Positive x is right, so Good expects x above 0 and Bad does not.
  const struct {
    const char* name;
    GatePolicy policy;
    bool right;
  } cases[] = {
      {"left", GatePolicy::Left, false},
      {"right", GatePolicy::Right, true},
      {"good: the gainer is on the right", GatePolicy::Good, true},
      {"bad: the loser is on the left", GatePolicy::Bad, false},
  };
  auto gainer = std::make_shared<StockData>();
  gainer->percentChange = {10.0f, 30.0f};
  auto loser = std::make_shared<StockData>();
  loser->percentChange = {-40.0f, -10.0f};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& segment = runtime.CreateObject("Invest");
    segment.AddComponent<SegmentInvest>().SetStocks(loser, gainer, ChoiceType::Stock);
    engine::SceneObject& gate = runtime.CreateChild(segment, SegmentInvest::GATE_NAME);
    MakeTriggerBox(runtime, Layers::GateTrigger, {0.0f, 0.5f, 14.0f}, {4.4f, 2.0f, 0.3f}, &gate);
    AutoplaySettings settings;
    settings.gate = c.policy;
    Play(settings);
    PlayTo(14.0f);
    EXPECT_EQ(X() > 0.0f, c.right) << X();
    runtime.Destroy(segment);
    // The next case starts on a fresh runner at the start of the track.
    gameState->Set(GameState::Start);
    player->Init(segmentA);
    // Clears the sideways target, or the next case would start out steering to the side chosen in
    // this one.
    steering->SetWantedX(0.0f);
  }
}

TEST_F(AutoplayBotTest, ALevelIsRecordedWhenItEndsAndTheBotIsDoneAfterItsLevels) {
  player->Init(segmentA, &player_test::MakeClimbingGoalLevel(runtime, variables));
  AutoplaySettings settings;
  // One level is enough for the bot to ask the runtime to quit, which is what the wait below looks
  // for.
  settings.levels = 1;
  AutoplayBot& bot = Play(settings);
  PlayTo(6.0f);
  EXPECT_TRUE(bot.TakeSummaryLines(false).empty()) << "the level in play has no line yet";
  SetMoney(42.0f);
  MeetGate();
  MeetGate();
  MeetFinishLine();
  // Lets the bot see the finish while the money is still 42. Without this frame the lower amount
  // set next would be the first it could read.
  runtime.Frame(player_test::FRAME);
  SetMoney(30.0f);  // the goal slide takes bills: the record keeps what was carried in
  gameState->SetAndInvoke(GameState::GameDone);
  ASSERT_TRUE(test_support::PlayUntil(
      runtime, [&] { return runtime.QuitRequested(); }, 120));
  ASSERT_EQ(bot.Records().size(), 1u);
  EXPECT_EQ(bot.TakeSummaryLines(false),
            std::vector<std::string>{"level 0: goal, money 42, banked 0, gates 2, no island, items 0"});
}

TEST_F(AutoplayBotTest, AWonLevelWhoseEndNeverBanksNorLeadsOnIsAnErrorAtTheLevelTimeLimit) {
  // Screens, but no end-of-level panel.
  engine::SceneObject& ui = runtime.CreateObject("Ui");
  // The object stays inactive while the manager is added and given its content, so it is not
  // activated before content is set.
  ui.SetActive(false);
  auto& manager = ui.AddComponent<PelkoBase::UiManager>();
  manager.content = &runtime.CreateChild(ui, "Content").AddComponent<engine::RectTransform>();
  ui.SetActive(true);
  player->Init(segmentA, &player_test::MakeClimbingGoalLevel(runtime, variables));
  AutoplaySettings settings;
  settings.levels = 1;
  AutoplayBot& bot = Play(settings);
  PlayTo(6.0f);
  MeetFinishLine();
  runtime.Frame(player_test::FRAME);
  gameState->SetAndInvoke(GameState::GameDone);
  // The level has ended, but nothing banks its money or leads on, so after 60 frames the bot must
  // still be waiting.
  runtime.RunFrames(60);
  EXPECT_TRUE(bot.TakeSummaryLines(false).empty()) << "the line waits for the bank";
  EXPECT_FALSE(bot.Done());
  test_support::ExpectErrorLog("neither banked nor led on");
  // The time limit as a number of frames. Part of the level has already been played, so the limit
  // is reached within this many more.
  const int limitFrames = static_cast<int>(AutoplayBot::MAX_LEVEL_SECONDS / player_test::FRAME);
  ASSERT_TRUE(test_support::PlayUntil(
      runtime, [&] { return runtime.QuitRequested(); }, limitFrames));
  // At the limit the line is released with the outcome it had, a goal, and nothing banked.
  EXPECT_EQ(bot.TakeSummaryLines(false),
            std::vector<std::string>{"level 0: goal, money 0, banked 0, gates 0, no island, items 0"});
}

TEST_F(AutoplayBotTest, TheRideToTheIslandMarksTheLevelItEnds) {
  player->Init(segmentA, &player_test::MakeClimbingGoalLevel(runtime, variables));
  AutoplaySettings settings;
  settings.levels = 1;
  AutoplayBot& bot = Play(settings);
  PlayTo(6.0f);
  // The driver arrives at the island in the frame the level ends.
  MeetFinishLine();
  runtime.Frame(player_test::FRAME);
  // Raised before GameDone, so the arrival still belongs to the level that is ending.
  RunEvents::Of(runtime).islandReached.Invoke();
  gameState->SetAndInvoke(GameState::GameDone);
  ASSERT_TRUE(test_support::PlayUntil(
      runtime, [&] { return runtime.QuitRequested(); }, 120));
  const std::vector<std::string> lines = bot.TakeSummaryLines(false);
  ASSERT_EQ(lines.size(), 1u);
  // Only the end is compared, so the level number in front does not matter here.
  EXPECT_THAT(lines[0], testing::EndsWith("goal, money 0, banked 0, gates 0, island, items 0"));
}

TEST(LevelRecordTest, TheSummaryLineNamesLevelOutcomeMoneyBankedGatesIslandItemsAndTheCity) {
  // The line drops the fraction of the money: 1234.5 gives 1234. 4294967301 is 2^32 + 5, which a
  // 32-bit count would cut down to 5. The last value decides on the city part: {} leaves it out,
  // while an empty CityTally{} still prints its four zeros.
  const struct {
    LevelRecord record;
    const char* line;
  } cases[] = {
      {{3, false, "goal", 120.4f, 840, 2, 0, false, 1, {}},
       "level 3: goal, money 120, banked 840, gates 2, no island, items 1"},
      {{7, false, "failed", 0.0f, 0, 0, 1, false, 0, {}},
       "level 7: failed, money 0, banked 0, gates 0, no island, items 0"},
      {{12, false, "vehicle", 1234.5f, 6172, 3, 0, true, 2, {}},
       "level 12: vehicle, money 1234, banked 6172, gates 3, island, items 2"},
      {{6, true, "goal", 34.0f, 340, 0, 0, false, 0, {}},
       "bonus level 6: goal, money 34, banked 340, gates 0, no island, items 0"},
      // Banked money is 64-bit: past what a 32-bit count holds it keeps every digit.
      {{40, false, "goal", 9.0f, 4294967301LL, 1, 0, false, 0, {}},
       "level 40: goal, money 9, banked 4294967301, gates 1, no island, items 0"},
      // With the city builder the line goes on with what the bot did in the city.
      {{8, false, "goal", 50.0f, 300, 2, 0, false, 0, CityTally{1250, 900, 1, 2}},
       "level 8: goal, money 50, banked 300, gates 2, no island, items 0, claimed 1250, spent 900, unlocked 1, "
       "upgraded 2"},
      {{9, false, "failed", 0.0f, 0, 1, 0, false, 0, CityTally{}},
       "level 9: failed, money 0, banked 0, gates 1, no island, items 0, claimed 0, spent 0, unlocked 0, upgraded 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.record.SummaryLine(), c.line);
}

}  // namespace
}  // namespace autoplay_test
