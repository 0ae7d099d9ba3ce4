// The bot on the game's own screens: it taps their buttons through the same
// fingers a person's touches come in by.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/remote_config_client.h"
#include "game/app/main/main.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/player/autoplay/autoplay_bot.h"
#include "game/player/player.h"
#include "game/screens/game_over/game_over_panel.h"
#include "game/screens/home/rate_overlay.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/game/run/mode/run_mode_fixture.h"
#include "tests/support/bot_harness.h"

namespace {

// Plays the bot inside a loaded main scene and checks what it does at deaths, the end panel, the
// rating prompt and the gift and idle panels at a level's entry. Start and PlayEntry bring up a
// level with fake ads and install the bot, then play until the run is on. The death and goal tests
// next force an event on the runner and play on, within a limit, until the bot has dealt with the
// screens. The results are read from the bot's records, the list of ads shown and the save.
struct DeathCase {
  const char* name;
  bool revive;
  bool videos;
  bool videoReady;
  bool revived;
};

class AutoplayScreens : public run_mode_test::MainSceneTest, public testing::WithParamInterface<DeathCase> {
 protected:
  /// The level loaded (3 unless named), the bot running it, the ads held in the test's hands.
  void Start(AutoplaySettings settings, bool rewardedReady, int level = 3) {
    // The level is loaded before the ads are replaced and the bot is installed, so the bot's first
    // touch meets a scene that is ready to run.
    mode = &Enter(level);
    RunUntilLoaded(*mode);
    auto fakeAds = std::make_unique<run_mode_test::HeldAds>();
    // The plain pointer is taken before the move below, which leaves fakeAds empty; Main owns the
    // ads from then on, and the test only steers and reads them.
    ads = fakeAds.get();
    ads->rewardedReady = rewardedReady;
    Main::Instance()->pelkoAds = std::move(fakeAds);
    bot = &test_support::InstallBot(runtime, std::make_unique<AutoplayBot>(std::move(settings)));
    ASSERT_TRUE(test_support::PlayUntil(
        runtime, [&] { return State() == GameState::Ingame; }, 300))
        << "the bot's first touch starts the run";
  }

  GameState State() const { return mode->gameState->Value(); }

  LevelMode* mode = nullptr;
  run_mode_test::HeldAds* ads = nullptr;
  AutoplayBot* bot = nullptr;
};

// These tests take no DeathCase, so they run once each, under a suite name of their own.
class AutoplayScreensAtTheGoal : public AutoplayScreens {};

TEST_P(AutoplayScreens, AfterADeathTheBotTakesTheReviveOrGoesOnToTheNextLevel) {
  const DeathCase& c = GetParam();
  AutoplaySettings settings;
  settings.revive = c.revive;
  settings.videos = c.videos;
  Start(settings, c.videoReady);
  // The reference turns false when the runner is gone, and the wait below uses that to see that no
  // revive came.
  const engine::Ref<Player> runner(mode->Player());
  ASSERT_TRUE(runner);
  runner->OnKill("Test");
  EXPECT_TRUE(test_support::PlayUntil(
      runtime, [&] { return c.revived ? State() == GameState::Ingame : !runner; }, 600));
  EXPECT_EQ(mode->ReviveCount(), c.revived ? 1 : 0);
  EXPECT_EQ(ads->shown, c.revived ? std::vector<std::string>{"Revive"} : std::vector<std::string>{});
  if (!c.revived) {
    // A second record means that the next runner has appeared, so the first record is finished and
    // its outcome can be read.
    ASSERT_TRUE(test_support::PlayUntil(
        runtime, [&] { return bot->Records().size() == 2; }, 600));
    EXPECT_EQ(bot->Records().front().outcome, "failed");
  }
}

TEST_F(AutoplayScreensAtTheGoal, TheBotPlaysTheEndPanelThroughAndRecordsWhatItBanked) {
  AutoplaySettings settings;
  settings.spend = false;  // the cash then changes by the bank alone
  Start(settings, true);
  ads->available = false;  // no interstitial: the held ones would stay open
  const engine::Ref<Player> runner(mode->Player());
  ASSERT_TRUE(runner);
  // Level and cash are read before the goal is entered, because playing the end panel through
  // changes both.
  const int level = SaveGameManager::Instance()->CurrentLevel();
  const std::int64_t cashBefore = SaveGameManager::Instance()->Cash();
  mode->GoalEntered();
  runner->OnGameDone();
  ASSERT_TRUE(test_support::PlayUntil(
      runtime, [&] { return bot->Records().size() == 2; }, 1800))
      << "the next level's runner appears";
  EXPECT_EQ(bot->Records().front().outcome, "goal");
  EXPECT_EQ(bot->Records().front().level, level);
  // With spending off, the whole change in cash is what the level banked: going from 100 to 350
  // must be recorded as 250.
  EXPECT_EQ(bot->Records().front().banked, SaveGameManager::Instance()->Cash() - cashBefore);
  EXPECT_EQ(bot->Records().back().level, level + 1);
}

TEST_F(AutoplayScreensAtTheGoal, TheBotClosesTheRatingPromptThatHoldsTheNextLevel) {
  Start({}, true, 1);  // finishing level 1 makes the first rating prompt due
  ads->available = false;
  const engine::Ref<Player> runner(mode->Player());
  ASSERT_TRUE(runner);
  mode->GoalEntered();
  runner->OnGameDone();
  // Two records alone are not enough here: the wait also needs the load to have ended, so that the
  // prompt is checked once nothing holds the next level.
  ASSERT_TRUE(test_support::PlayUntil(
      runtime, [&] { return bot->Records().size() == 2 && !mode->IsLoading(); }, 900))
      << "the prompt is closed and the load of level 2 ends";
  RateOverlay* rate = nullptr;
  // Finding the overlay proves that the prompt came up, so its being hidden below means it was
  // closed, not that it never appeared.
  ASSERT_TRUE(PelkoBase::UiManager::Instance()->TryGetOverlay(rate)) << "the prompt was shown";
  EXPECT_FALSE(rate->IsVisible());
  EXPECT_EQ(bot->Records().back().level, 2);
}

// A revive needs all three of the bot's yes to reviving, its yes to videos and a video that is
// ready. The first row has them all, and each later row turns off exactly one.
INSTANTIATE_TEST_SUITE_P(Deaths, AutoplayScreens,
                         testing::Values(DeathCase{"ReviveTaken", true, true, true, true},
                                         DeathCase{"ReviveDeclined", false, true, true, false},
                                         DeathCase{"VideosDeclined", true, false, true, false},
                                         DeathCase{"NoVideoRetry", true, true, false, false}),
                         [](const testing::TestParamInfo<DeathCase>& caseInfo) {
                           // The name becomes the last part of the test's name, so it must be
                           // unique within the suite and hold only letters, digits or underscores.
                           return std::string(caseInfo.param.name);
                         });

// ---- The daily gift and the idle earnings at the run mode's entry --------------------------------

struct EntryGiftCase {
  const char* name;
  int dailyBonus;  // the remote setting: 1 the gift opens behind a video, 2 for free
  bool spend;
  bool videos;
  bool itemGiven;
  // The placements expected in the ads' list, in order; empty when no video may be shown.
  std::vector<std::string> videosShown;
};

class AutoplayEntryGifts : public run_mode_test::MainSceneTest, public testing::WithParamInterface<EntryGiftCase> {
 protected:
  /// Level 3 entered with the entry's panel due, the bot playing until the run starts.
  void PlayEntry(int dailyBonus, const nlohmann::json& record, AutoplaySettings settings) {
    // The remote setting and the save are both in place before Enter, so the level is entered with
    // them already in force.
    engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"I_DAILY_BONUS", dailyBonus}});
    WriteSave(record);
    mode = &Enter(3);
    auto fakeAds = std::make_unique<run_mode_test::HeldAds>();
    ads = fakeAds.get();
    // This keeps interstitials away but not rewarded videos: the VideoOpened case still expects
    // its DailyGift video to be shown.
    ads->available = false;
    Main::Instance()->pelkoAds = std::move(fakeAds);
    test_support::InstallBot(runtime, std::make_unique<AutoplayBot>(std::move(settings)));
    ASSERT_TRUE(test_support::PlayUntil(
        runtime, [&] { return mode->gameState->Value() == GameState::Ingame; }, 600))
        << "the bot leaves the entry's panel and starts the run";
  }

  LevelMode* mode = nullptr;
  run_mode_test::HeldAds* ads = nullptr;
};

TEST_P(AutoplayEntryGifts, TheBotOpensTheDailyGiftWhenItSpendsAndDeclinesItOtherwise) {
  const EntryGiftCase& c = GetParam();
  AutoplaySettings settings;
  settings.spend = c.spend;
  settings.videos = c.videos;
  PlayEntry(c.dailyBonus, {{"level", 3}, {"lastDailySuggested", "2026-02-28T12:00:00.000+00:00"}}, settings);
  const SaveGameManager* save = SaveGameManager::Instance();
  // The save written for the entry holds no items, so a filled slot can only have come from the
  // gift.
  EXPECT_EQ(save->Inventory().Slots().empty(), !c.itemGiven);
  EXPECT_EQ(ads->shown, c.videosShown);
}

// The free gift needs only the will to spend, while the one behind a video also needs a yes to
// videos. SpendNoDeclines shows that a yes to videos does not open a gift when the bot spends
// nothing.
INSTANTIATE_TEST_SUITE_P(Daily, AutoplayEntryGifts,
                         testing::Values(EntryGiftCase{"FreeOpened", 2, true, false, true, {}},
                                         EntryGiftCase{"VideoOpened", 1, true, true, true, {"DailyGift"}},
                                         EntryGiftCase{"VideoRefused", 1, true, false, false, {}},
                                         EntryGiftCase{"SpendNoDeclines", 2, false, true, false, {}}),
                         [](const testing::TestParamInfo<EntryGiftCase>& param) {
                           return std::string(param.param.name);
                         });

// The claim is the idle panel's only way out: the bot claims even when it spends nothing.
TEST_F(AutoplayEntryGifts, TheBotClaimsTheIdleEarningsWhateverItSpends) {
  AutoplaySettings settings;
  settings.spend = false;
  // The daily bonus is neither 1 nor 2 here, so the idle panel is the one under test. Cash starts
  // at 0 and PlayEntry stops when the run starts, so a positive amount is the claim and not a
  // level's bank.
  PlayEntry(0, {{"level", 3}, {"cash", 0}, {"idleEarnUpgrades", 2}, {"lastIdleClaim", "2026-02-28T12:00:00.000+00:00"}},
            settings);
  EXPECT_GT(SaveGameManager::Instance()->Cash(), 0);
}

}  // namespace
