// The run mode in the game's main scene, built from the game's content: the
// entry, the order of a level load, the rate prompt and the load guard.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/date_time.h"
#include "engine/device/preferences.h"
#include "engine/render/render_environment.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/publisher_sdk.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/loading/loading_times.h"
#include "game/app/main/main.h"
#include "game/app/main/start_level_option.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/save/save_location.h"
#include "game/framework/ui/ui_manager.h"
#include "game/game_types.h"
#include "game/player/player.h"
#include "game/presentation/rendering/adaptive_render_scale.h"
#include "game/run/levels/level_base.h"
#include "game/run/mode/level_mode.h"
#include "game/run/worlds/world_data.h"
#include "game/screens/city/city_builder_reward_panel.h"
#include "game/screens/gifts/daily_panel.h"
#include "game/screens/home/main_panel.h"
#include "game/screens/home/rate_overlay.h"
#include "game/screens/rewards/idle_earnings_panel.h"
#include "tests/game/run/mode/main_scene_fixture.h"
#include "tests/game/run/mode/run_mode_fixture.h"
#include "tests/support/log_capture.h"

namespace {

class RunModeInMainScene : public run_mode_test::MainSceneTest {};

TEST_F(RunModeInMainScene, FirstEntrySetsTheLevelUpInsideTheEntry) {
  LevelMode& mode = Enter(4);
  ASSERT_NE(mode.Level(), nullptr);
  ASSERT_NE(mode.Player(), nullptr);
  EXPECT_EQ(mode.Player()->Owner().Parent(), &mode.Level()->Owner()) << "the runner belongs to the level";
  EXPECT_EQ(mode.Level()->Owner().Parent(), &mode.Owner());
  EXPECT_NE(mode.CameraSystem(), nullptr);
  EXPECT_TRUE((Current<MainPanel>() != nullptr));
  EXPECT_TRUE(mode.IsReady()) << "nothing to claim on a new save";
  EXPECT_EQ(SaveGameManager::Instance()->Level(), 4);
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Info, "LevelMode: level 4 built from \"Levels/Level04\""));
  RunUntilLoaded(mode);
  EXPECT_TRUE(AdaptiveRenderScale::Instance()->IsRunning());
}

// Idle earnings to claim: the home panel first, replaced by the idle-earnings
// panel; the mode is ready only once that panel has been replaced.
TEST_F(RunModeInMainScene, TheIdleEarningsPanelHoldsTheEntryUntilItCloses) {
  WriteSave({{"level", 3}, {"idleEarnUpgrades", 2}, {"lastIdleClaim", "2026-02-28T12:00:00.000+00:00"}});
  LevelMode& mode = Enter(3);
  MainPanel* home = nullptr;
  ASSERT_TRUE(PelkoBase::UiManager::Instance()->TryGetPanel(home)) << "the set-up showed the home panel";
  EXPECT_FALSE(home->IsVisible());
  EXPECT_TRUE((Current<IdleEarningsPanel>() != nullptr));
  for (int i = 0; i < 30; ++i) runtime.Frame(DT);
  EXPECT_FALSE(mode.IsReady());

  IdleEarningsPanel* idle = nullptr;
  ASSERT_TRUE(PelkoBase::UiManager::Instance()->TryGetCurrentPanel(idle));
  idle->OnClaimClicked();
  EXPECT_TRUE((Current<MainPanel>() != nullptr));
  runtime.Frame(DT);
  EXPECT_TRUE(mode.IsReady());
}

// A tap on the daily gift's buttons is the gift's: the run starts only once the home panel is back.
TEST_F(RunModeInMainScene, ATouchOnTheDailyGiftDoesNotStartTheRun) {
  engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"I_DAILY_BONUS", 2}});
  WriteSave({{"level", 3}, {"lastDailySuggested", "2026-02-28T12:00:00.000+00:00"}});
  LevelMode& mode = Enter(3);
  for (int i = 0; i < 5; ++i) runtime.Frame(DT);  // the runner takes touches from here on
  ASSERT_TRUE((Current<DailyPanel>() != nullptr));
  mode.Player()->OnFingerDown(engine::Finger{});
  runtime.Frame(DT);
  EXPECT_EQ(mode.gameState->Value(), GameState::Start);
  EXPECT_TRUE((Current<DailyPanel>() != nullptr));

  PelkoBase::UiManager::Instance()->ShowPanel<MainPanel>();
  mode.Player()->OnFingerDown(engine::Finger{});
  EXPECT_EQ(mode.gameState->Value(), GameState::Ingame);
}

// Next level: the mask covers the old level before it goes, the old one is gone
// before the new one is built, the home panel shows with the new level, the
// render scale starts again, and only then is the load over.
TEST_F(RunModeInMainScene, ANextLevelLoadRunsInOrder) {
  LevelMode& mode = Enter(5);
  RunUntilLoaded(mode);
  const engine::Ref<LevelBase> old(mode.Level());
  SaveGameManager::Instance()->SetLevel(6);
  std::vector<std::string> events;
  mode.onLevelLoaded.AddListener(engine::Listener<>([&events] {
    events.push_back(AdaptiveRenderScale::Instance()->IsRunning() ? "loaded, render scale on" : "loaded");
  }));

  mode.OnNextClicked();
  EXPECT_TRUE(mode.IsLoading());
  EXPECT_FALSE(AdaptiveRenderScale::Instance()->IsRunning()) << "paused when the load starts";
  const double requestedAt = runtime.GetClock().RealTime();
  double oldGoneAt = -1.0;
  for (int i = 0; i < 600 && mode.IsLoading(); ++i) {
    runtime.Frame(DT);
    if (!old && oldGoneAt < 0.0) {
      oldGoneAt = runtime.GetClock().RealTime();
      events.push_back(mode.Level() ? "new level while the old one goes" : "old level gone");
    }
    if (mode.Level() && mode.Level() != old.Get() && events.size() == 1) {
      events.push_back((Current<MainPanel>() != nullptr) ? "new level, home shown" : "new level, no home");
    }
  }
  EXPECT_EQ(events, (std::vector<std::string>{"old level gone", "new level, home shown", "loaded, render scale on"}));
  EXPECT_GE(oldGoneAt - requestedAt, 0.3 - 1e-6) << "the mask's fade-out takes 0.3 s";
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Info, "LevelMode: level 6 built from"));
}

// Once a level is won the saved next level is one ahead of the level on screen
// until the next set-up. The next level is built for the saved one: level 5
// won, level 6 is built in the second world and looks like it.
TEST_F(RunModeInMainScene, TheLevelAfterAWinIsBuiltForTheSavedNextLevel) {
  LevelMode& mode = Enter(5);
  RunUntilLoaded(mode);
  SaveGameManager& save = *SaveGameManager::Instance();
  save.OnLevelDone(LevelType::Normal);
  ASSERT_EQ(save.Level(), 6);
  ASSERT_EQ(save.CurrentLevel(), 5) << "the won level is still on screen";
  mode.RestartLevel();
  RunUntilLoaded(mode);

  ASSERT_NE(mode.Level(), nullptr);
  EXPECT_EQ(mode.Level()->Build().number, 6);
  EXPECT_EQ(save.CurrentLevel(), 6);
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Info,
                                        "level 6 built from \"Levels/Level06\" in world \"Worlds/Desert/World\""));
  const std::shared_ptr<WorldData> desert = engine::Resources::Of(runtime).Load<WorldData>("Worlds/Desert/World");
  ASSERT_NE(desert, nullptr);
  EXPECT_EQ(mode.Level()->Build().world, desert);
  EXPECT_EQ(engine::RenderEnvironment::Of(runtime).sky, desert->skybox);
}

// A level whose completion makes the rate prompt due: the prompt shows after the
// new level is up, and the load ends (onLevelLoaded) only once it is closed.
TEST_F(RunModeInMainScene, TheRatePromptHoldsTheEndOfTheNextLevelLoad) {
  LevelMode& mode = Enter(1);
  RunUntilLoaded(mode);
  SaveGameManager::Instance()->SetLevel(2);
  int loaded = 0;
  mode.onLevelLoaded.AddListener(engine::Listener<>([&loaded] { ++loaded; }));
  mode.OnNextClicked();
  RateOverlay* rate = nullptr;
  for (int i = 0; i < 600 && !PelkoBase::UiManager::Instance()->TryGetOverlay(rate); ++i) runtime.Frame(DT);
  ASSERT_NE(rate, nullptr);
  EXPECT_TRUE(rate->IsVisible());
  EXPECT_TRUE(AdaptiveRenderScale::Instance()->IsRunning()) << "the level was up before the prompt";
  for (int i = 0; i < 60; ++i) runtime.Frame(DT);
  EXPECT_EQ(loaded, 0);
  rate->OnLaterClicked();
  runtime.Frame(DT);
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(mode.IsLoading());
}

// Loads never overlap: a request while one runs is refused with an info line.
TEST_F(RunModeInMainScene, ARequestDuringALoadIsIgnored) {
  LevelMode& mode = Enter(7);
  RunUntilLoaded(mode);
  mode.OnNextClicked();
  mode.OnGoToBonusLevel(true);
  mode.OnRetryClicked();
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Info, "a level is still loading"), 2);
  RunUntilLoaded(mode);
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Info, "built from"), 2);
  EXPECT_FALSE(mode.Level()->IsBonusLevel());
}

TEST_F(RunModeInMainScene, AnyChangeOfTheBonusValueLoadsTheBonusLevel) {
  LevelMode& mode = Enter(8);
  RunUntilLoaded(mode);
  std::shared_ptr<PelkoBase::BoolValue> goToBonus = mode.goToBonusLevel;
  ASSERT_TRUE(goToBonus);
  goToBonus->SetAndInvoke(false);
  RunUntilLoaded(mode);
  ASSERT_NE(mode.Level(), nullptr);
  EXPECT_TRUE(mode.Level()->IsBonusLevel());
  EXPECT_EQ(mode.CurrentLevelType(), LevelType::Bonus);
  EXPECT_EQ(mode.Level()->Build().world, engine::Resources::Of(runtime).Load<WorldData>("Worlds/Bonus/World"));
  EXPECT_NE(mode.Player(), nullptr);
}

}  // namespace

namespace {

struct EntryCase {
  const char* name;
  int dailyBonus;  // remote I_DAILY_BONUS: 0 idle earnings, 1 daily gift
  int level;
  bool idleToClaim;
  const char* panel;  // current after the entry
};

class RunModeEntrySequence : public run_mode_test::MainSceneTest, public testing::WithParamInterface<EntryCase> {};

// The entry shows at most one reward panel, chosen by the remote daily-bonus
// setting, and is ready only once no reward panel is current any more.
TEST_P(RunModeEntrySequence, ShowsTheDueRewardPanelThenIsReady) {
  const EntryCase& c = GetParam();
  engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"I_DAILY_BONUS", c.dailyBonus}});
  nlohmann::json record = {{"level", c.level}, {"lastDailySuggested", "2026-02-28T12:00:00.000+00:00"}};
  if (c.idleToClaim) {
    record["idleEarnUpgrades"] = 2;
    record["lastIdleClaim"] = "2026-02-28T12:00:00.000+00:00";
  }
  WriteSave(record);
  LevelMode& mode = Enter(c.level);
  PelkoBase::BasePanel* current = PelkoBase::UiManager::Instance()->GetCurrentPanel();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(engine::DemangledName(typeid(*current)), c.panel);
  runtime.Frame(DT);
  const bool homeShown = std::string(c.panel) == "MainPanel";
  EXPECT_EQ(mode.IsReady(), homeShown);
  if (!homeShown) {
    // Each reward panel closes by showing the home panel.
    PelkoBase::UiManager::Instance()->ShowPanel<MainPanel>();
    runtime.Frame(DT);
    EXPECT_TRUE(mode.IsReady());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RunModeEntrySequence,
                         testing::Values(EntryCase{"IdleDue", 0, 3, true, "IdleEarningsPanel"},
                                         EntryCase{"IdleNotDue", 0, 3, false, "MainPanel"},
                                         EntryCase{"DailyGiftDue", 1, 3, false, "DailyPanel"},
                                         // No gift before level 2: straight on to the city-builder check.
                                         EntryCase{"DailyGiftNotDue", 1, 1, false, "MainPanel"},
                                         // With the daily gift on, idle earnings are not offered.
                                         EntryCase{"DailyGiftOnIdleIgnored", 1, 1, true, "MainPanel"}),
                         [](const testing::TestParamInfo<EntryCase>& caseInfo) {
                           return std::string(caseInfo.param.name);
                         });

class RunModeLoadingDuration : public run_mode_test::MainSceneTest {};

// Sent once per launch from the loading screen, when the publisher SDK is up,
// rounded to two decimals.
TEST_F(RunModeLoadingDuration, IsReportedOnceTheSdkIsUp) {
  LoadingTimes& times = LoadingTimes::Of(runtime);
  times.fromLoadingScreen = true;
  times.startLoadingTime = runtime.GetDeviceClock().Now();
  times.startLoadingTime.utc -= std::chrono::milliseconds(2468);
  runtime.LoadScene("Main");
  auto recording = std::make_unique<game_test::RecordingAnalytics>();
  game_test::RecordingAnalytics* analytics = recording.get();
  Main* main = Main::Instance();
  ASSERT_NE(main, nullptr);
  main->analytics = std::move(recording);
  StartLevelOption::Of(runtime).level = 2;
  runtime.Frame(DT);
  LevelMode* mode = LevelMode::Current();
  ASSERT_NE(mode, nullptr);
  RunUntilLoaded(*mode);
  EXPECT_TRUE(analytics->calls.empty()) << "the SDK has not started";

  engine::PublisherSdk::Of(runtime).Initialize();
  RunSeconds(0.1f);
  ASSERT_EQ(analytics->calls, std::vector<std::string>{"design GameLoadingDuration"});
  EXPECT_FLOAT_EQ(analytics->designValues[0], 2.47f);
  EXPECT_FALSE(times.fromLoadingScreen);

  mode->OnRetryClicked();
  RunUntilLoaded(*mode);
  EXPECT_EQ(analytics->calls.size(), 1u) << "once per launch";
}

}  // namespace
