// The run mode's reactions to the game state, the end of a level, revive, no
// revive and retry, on a mode that has not been entered (no level is built
// unless a reaction asks for a load).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/sdk/analytics_client.h"
#include "tests/game/run/mode/run_mode_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using run_mode_test::RunModeScene;

struct ReactionCase {
  const char* name;
  GameState state;
  LevelType levelType;
  int revivesBefore;
  std::vector<std::string> reports;
  const char* panel;  // current after 2 s
  const char* music;  // placement playing after the reaction ("Idle" from the start)
  int savedLevel;     // after the reaction, from level 1
};

class RunModeGameStateReaction : public testing::TestWithParam<ReactionCase> {};

TEST_P(RunModeGameStateReaction, ReportsShowsAndSwitchesMusic) {
  const ReactionCase& c = GetParam();
  RunModeScene scene;
  scene.ads->available = false;
  scene.levelType->Set(c.levelType);
  for (int i = 0; i < c.revivesBefore; ++i) scene.mode->Revive();
  scene.runtime.Frame(RunModeScene::DT);
  const std::string panelBefore = scene.CurrentPanel();
  scene.analytics->calls.clear();
  // The client's own reports join the facade's, in the order they are made.
  engine::AnalyticsClient::Of(scene.runtime).onTracked.AddListener([&](const nlohmann::json& event) {
    scene.analytics->calls.push_back(event["name"].get<std::string>());
  });

  scene.gameState->Set(c.state);
  scene.mode->OnGameStateUpdated(c.state);
  scene.RunSeconds(2.0f);

  EXPECT_EQ(scene.analytics->calls, c.reports);
  EXPECT_EQ(scene.CurrentPanel(), c.panel[0] ? c.panel : panelBefore);
  EXPECT_EQ(scene.Music(), c.music);
  EXPECT_EQ(scene.save->Level(), c.savedLevel);
}

INSTANTIATE_TEST_SUITE_P(
    States, RunModeGameStateReaction,
    testing::Values(
        ReactionCase{"FirstStart",
                     GameState::Ingame,
                     LevelType::Normal,
                     0,
                     {"started 1", "design Character:PlayLevel:Male", "gameplay_started"},
                     "IngamePanel",
                     "Gameplay",
                     1},
        // After a revive: the music and the in-run panel only, no second start report.
        ReactionCase{"StartAfterRevive", GameState::Ingame, LevelType::Normal, 1, {}, "IngamePanel", "Gameplay", 1},
        ReactionCase{"BonusStart",
                     GameState::Ingame,
                     LevelType::Bonus,
                     0,
                     {"design Character:PlayLevel:Male", "gameplay_started"},
                     "IngamePanel",
                     "Gameplay",
                     1},
        ReactionCase{"Done", GameState::GameDone, LevelType::Normal, 0, {"completed 1"}, "GameDonePanel", "Win_eol", 2},
        // A bonus level does not advance the saved level number.
        ReactionCase{"BonusDone", GameState::GameDone, LevelType::Bonus, 0, {}, "GameDonePanel", "Win_eol", 1},
        ReactionCase{"Dead", GameState::Dead, LevelType::Normal, 0, {}, "GameOverPanel", "Lose_eol", 1},
        // "" keeps the panel shown before the reaction.
        ReactionCase{"Start", GameState::Start, LevelType::Normal, 0, {}, "", "Idle", 1},
        ReactionCase{"GameOver", GameState::GameOver, LevelType::Normal, 0, {}, "", "Idle", 1},
        ReactionCase{"Revived", GameState::Revived, LevelType::Normal, 1, {}, "", "Idle", 1},
        ReactionCase{"CityBuilder", GameState::CityBuilder, LevelType::Normal, 0, {}, "", "Idle", 1}),
    [](const testing::TestParamInfo<ReactionCase>& caseInfo) { return std::string(caseInfo.param.name); });

// The waits run on scaled time: nothing shows while an ad holds the time scale at 0.
TEST(RunModeTimedReactions, WaitForScaledTime) {
  struct Case {
    GameState state;
    float delay;
    const char* panel;
  };
  for (const Case& c :
       {Case{GameState::GameDone, 0.5f, "GameDonePanel"}, Case{GameState::Dead, 1.2f, "GameOverPanel"}}) {
    SCOPED_TRACE(c.panel);
    RunModeScene scene;
    scene.ads->available = false;
    scene.mode->OnGameStateUpdated(c.state);
    scene.runtime.GetClock().SetTimeScale(0.0f);
    scene.RunSeconds(3.0f);
    EXPECT_EQ(scene.CurrentPanel(), "none");
    scene.runtime.GetClock().SetTimeScale(1.0f);
    scene.RunSeconds(c.delay - 0.1f);
    EXPECT_EQ(scene.CurrentPanel(), "none");
    scene.RunSeconds(0.2f);
    EXPECT_EQ(scene.CurrentPanel(), c.panel);
  }
}

// With the end-of-level interstitial on and an ad available, the end flow starts when the ad closes.
TEST(RunModeEndFlow, StartsWhenTheLevelDoneAdCloses) {
  RunModeScene scene;
  scene.mode->OnGameStateUpdated(GameState::GameDone);
  scene.RunSeconds(1.0f);
  ASSERT_EQ(scene.ads->shown, std::vector<std::string>{"LevelDone"});
  EXPECT_EQ(scene.CurrentPanel(), "none");
  scene.ads->Close();
  GameDonePanel* panel = nullptr;
  ASSERT_TRUE(scene.ui->TryGetCurrentPanel(panel));
  scene.RunSeconds(1.5f);  // the flow banks after the runner's 1.4 s climb
  EXPECT_TRUE(panel->Banked());
}

// The runner entering the goal shows the end panel first; the end flow reuses it.
TEST(RunModeEndFlow, ReusesThePanelShownAtTheGoal) {
  RunModeScene scene;
  scene.ads->available = false;
  scene.mode->GoalEntered();
  GameDonePanel* atGoal = nullptr;
  ASSERT_TRUE(scene.ui->TryGetCurrentPanel(atGoal));
  scene.RunSeconds(2.0f);
  EXPECT_FALSE(atGoal->Banked());  // no flow before GameDone

  scene.mode->OnGameStateUpdated(GameState::GameDone);
  scene.RunSeconds(2.0f);  // 0.5 s to the flow, 1.4 s of climb, then banking
  GameDonePanel* atEnd = nullptr;
  ASSERT_TRUE(scene.ui->TryGetCurrentPanel(atEnd));
  EXPECT_EQ(atEnd, atGoal);
  EXPECT_TRUE(atEnd->Banked());

  // The next event is hooked once, though the panel was asked for twice: one load request.
  test_support::ExpectErrorLog("has no level generator");
  atEnd->OnNextClicked.Invoke();
  EXPECT_FALSE(test_support::LogContains(engine::LogLevel::Info, "still loading"));
}

struct NoReviveCase {
  const char* name;
  bool interstitialGameOver;
  bool adAvailable;
  std::vector<std::string> adsShown;  // before any ad closes
  int loadsBeforeClose;
  int adsToClose;
};

class RunModeNoRevive : public testing::TestWithParam<NoReviveCase> {};

// No revive: state GameOver (silently), the level-failed report and a new
// load, the load waiting for the "LevelFail" ads that show.
TEST_P(RunModeNoRevive, FailsTheLevelAndLoadsANewOne) {
  const NoReviveCase& c = GetParam();
  RunModeScene scene;
  scene.SetRemote({{"B_IS_GAMEOVER", c.interstitialGameOver}});
  scene.ads->available = c.adAvailable;
  std::vector<GameState> heard;
  scene.gameState->AddListener(engine::Listener<GameState>([&heard](GameState s) { heard.push_back(s); }));
  int loads = 0;
  scene.mode->onLevelLoaded.AddListener(engine::Listener<>([&loads] { ++loads; }));

  if (c.loadsBeforeClose > 0) test_support::ExpectErrorLog("has no level generator");
  scene.mode->DontRevive();
  EXPECT_EQ(scene.ads->shown, c.adsShown);
  EXPECT_EQ(loads, c.loadsBeforeClose);
  for (int i = 0; i < c.adsToClose; ++i) {
    if (i + 1 == c.adsToClose) test_support::ExpectErrorLog("has no level generator");
    scene.ads->Close();
  }
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(scene.gameState->Value(), GameState::Start);  // the new set-up resets it, silently
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(scene.analytics->calls, std::vector<std::string>{"failed 1"});
}

INSTANTIATE_TEST_SUITE_P(Switch, RunModeNoRevive,
                         testing::Values(NoReviveCase{"Off", false, true, {}, 1, 0},
                                         NoReviveCase{"OnNoAd", true, false, {}, 1, 0},
                                         // The retry asks again inside the first ad's callback: two ads, then the load.
                                         NoReviveCase{"OnWithAds", true, true, {"LevelFail"}, 0, 2}),
                         [](const testing::TestParamInfo<NoReviveCase>& caseInfo) {
                           return std::string(caseInfo.param.name);
                         });

TEST(RunModeRetry, WaitsForTheLevelFailAd) {
  RunModeScene scene;
  scene.SetRemote({{"B_IS_GAMEOVER", true}});
  int loads = 0;
  scene.mode->onLevelLoaded.AddListener(engine::Listener<>([&loads] { ++loads; }));
  scene.mode->OnRetryClicked();
  EXPECT_EQ(loads, 0);
  test_support::ExpectErrorLog("has no level generator");
  scene.ads->Close();
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(scene.analytics->calls.empty());  // retry alone reports nothing
}

TEST(RunModeRevive, CountsAndShowsTheRunPanel) {
  RunModeScene scene;
  scene.mode->Revive();
  scene.mode->Revive();
  EXPECT_EQ(scene.mode->ReviveCount(), 2);
  EXPECT_EQ(scene.CurrentPanel(), "IngamePanel");
}

struct MusicCase {
  const char* name;
  nlohmann::json remote;
  const char* placement;  // playing after the switch ("Idle" from the start)
  bool addressLoaded;
};

class RunModeMusicRule : public testing::TestWithParam<MusicCase> {};

TEST_P(RunModeMusicRule, PicksTheBuiltInTrackOrTheAddress) {
  const MusicCase& c = GetParam();
  RunModeScene scene;
  scene.SetRemote(c.remote);
  scene.mode->OnGameStateUpdated(GameState::Ingame);
  EXPECT_EQ(scene.Music(), c.placement);
  EXPECT_EQ(test_support::LogContains(engine::LogLevel::Info, "Loading track from https://127.0.0.1:1/run.ogg"),
            c.addressLoaded);
}

INSTANTIATE_TEST_SUITE_P(
    Remote, RunModeMusicRule,
    testing::Values(MusicCase{"Default", nlohmann::json::object(), "Gameplay", false},
                    MusicCase{"Empty", {{"S_AI_BACKGROUND_MUSIC_GAMEPLAY", ""}}, "Gameplay", false},
                    // The download is under way; the music goes on meanwhile.
                    MusicCase{
                        "Address", {{"S_AI_BACKGROUND_MUSIC_GAMEPLAY", "https://127.0.0.1:1/run.ogg"}}, "Idle", true},
                    MusicCase{"Off", {{"B_AI_BACKGROUND_MUSIC", false}}, "Idle", false}),
    [](const testing::TestParamInfo<MusicCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Only exactly "none" means the built-in track.
TEST(RunModeMusicRule, NoneInOtherLetterCaseIsAnAddress) {
  RunModeScene scene;
  scene.SetRemote({{"S_AI_BACKGROUND_MUSIC_LOSE_EOL", "NONE"}});
  scene.mode->OnGameStateUpdated(GameState::Dead);
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "Track address \"NONE\" refused"));
  EXPECT_EQ(scene.Music(), "Idle");
}

TEST(RunModeSfxSwitch, OffMutesTheSoundsAtTheFirstStartOnly) {
  for (const bool sfxOn : {true, false}) {
    SCOPED_TRACE(sfxOn);
    RunModeScene scene;
    scene.SetRemote({{"B_SFX", sfxOn}});
    scene.mode->OnGameStateUpdated(GameState::Ingame);
    EXPECT_EQ(engine::Audio::Of(scene.runtime).SoundsMuted(), !sfxOn);
  }
}

}  // namespace
