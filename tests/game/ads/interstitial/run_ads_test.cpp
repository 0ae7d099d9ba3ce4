/*
 * Checks that run events are held back for an interstitial when the remote settings ask for one,
 * and that a runner's death is reported to analytics. An event hands its HeldStep to the
 * listeners; if none holds it, RunUnlessHeld runs the step at once, otherwise closing the ad runs
 * it. RunAds must exist before the event is raised, since it listens only during its lifetime.
 */
#include "game/ads/run_ads.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/run_events/run_events.h"
#include "tests/game/run/mode/run_mode_fixture.h"

namespace {

// Each case raises one gated run event under some remote settings and says
// which interstitial shows before the step and whether the step waits for it.
struct GateCase {
  const char* name;
  nlohmann::json remote;
  std::function<void(RunEvents&, HeldStep&)> raise;
  bool adAvailable;
  // Empty means that the step is not held and runs without waiting.
  std::vector<std::string> shown;
};

class RunAdsGates : public testing::TestWithParam<GateCase> {};

TEST_P(RunAdsGates, HoldTheStepForTheirInterstitial) {
  const GateCase& c = GetParam();
  run_mode_test::RunModeScene scene;
  scene.SetRemote(c.remote);
  scene.ads->available = c.adAvailable;
  Ads::RunAds runAds(scene.runtime);
  int runs = 0;
  HeldStep step([&runs](bool) { ++runs; });
  // The event comes first, to give RunAds its chance to hold the step. RunUnlessHeld then runs the
  // step only if nobody did.
  c.raise(RunEvents::Of(scene.runtime), step);
  step.RunUnlessHeld();
  EXPECT_EQ(scene.ads->shown, c.shown);
  EXPECT_EQ(runs, c.shown.empty() ? 1 : 0);
  if (!c.shown.empty()) scene.ads->Close();
  // Whether it waited or not, the step must have run exactly once by now.
  EXPECT_EQ(runs, 1);
}

const auto CHECKPOINT = [](RunEvents& e, HeldStep& s) { e.checkpointReached.Invoke(s, false); };
// The flag marks the goal checkpoint, which shows no interstitial even with the same remote
// setting switched on.
const auto GOAL_CHECKPOINT = [](RunEvents& e, HeldStep& s) { e.checkpointReached.Invoke(s, true); };
const auto FINISH_LINE = [](RunEvents& e, HeldStep& s) { e.finishLineReached.Invoke(s); };
// Gate 2 matches the number in the remote settings below; gate 3 does not, so only the first of
// them shows an ad.
const auto SECOND_GATE = [](RunEvents& e, HeldStep& s) { e.gateReached.Invoke(s, 2); };
const auto THIRD_GATE = [](RunEvents& e, HeldStep& s) { e.gateReached.Invoke(s, 3); };

INSTANTIATE_TEST_SUITE_P(
    Placements, RunAdsGates,
    testing::Values(GateCase{"Checkpoint", {{"B_IS_INGAME", true}}, CHECKPOINT, true, {"LevelCheckpoint"}},
                    GateCase{"CheckpointOff", {{"B_IS_INGAME", false}}, CHECKPOINT, true, {}},
                    GateCase{"GoalCheckpoint", {{"B_IS_INGAME", true}}, GOAL_CHECKPOINT, true, {}},
                    GateCase{"CheckpointNoAdReady", {{"B_IS_INGAME", true}}, CHECKPOINT, false, {}},
                    GateCase{
                        "FinishLine", {{"B_INTERSTITIAL_ON_FINISH_LINE", true}}, FINISH_LINE, true, {"FinishLine"}},
                    GateCase{"FinishLineOff", {{"B_INTERSTITIAL_ON_FINISH_LINE", false}}, FINISH_LINE, true, {}},
                    GateCase{"GateOfTheNumber",
                             {{"B_INTERSTITIAL_AFTER_GATE", true}, {"I_INTERSTITIAL_AFTER_GATE_NUMBER", 2}},
                             SECOND_GATE,
                             true,
                             {"Gate"}},
                    GateCase{"OtherGate",
                             {{"B_INTERSTITIAL_AFTER_GATE", true}, {"I_INTERSTITIAL_AFTER_GATE_NUMBER", 2}},
                             THIRD_GATE,
                             true,
                             {}},
                    GateCase{"GateOff",
                             {{"B_INTERSTITIAL_AFTER_GATE", false}, {"I_INTERSTITIAL_AFTER_GATE_NUMBER", 2}},
                             SECOND_GATE,
                             true,
                             {}}),
    [](const testing::TestParamInfo<GateCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(RunAds, ReportsTheRunnersDeathWithItsReason) {
  run_mode_test::RunModeScene scene;
  Ads::RunAds runAds(scene.runtime);
  RunEvents::Of(scene.runtime).runnerKilled.Invoke("MissJump");
  // The recorder puts the kind of call before the event name, and the reason follows the colon
  // unchanged.
  EXPECT_EQ(scene.analytics->calls, std::vector<std::string>{"design PlayerDeath:MissJump"});
}

TEST(RunAds, StopsListeningWhenGone) {
  run_mode_test::RunModeScene scene;
  scene.SetRemote({{"B_IS_INGAME", true}});
  // The optional lets the test end the object's life at a chosen point while the runtime and its
  // events live on.
  std::optional<Ads::RunAds> runAds(std::in_place, scene.runtime);
  runAds.reset();
  int runs = 0;
  HeldStep step([&runs](bool) { ++runs; });
  // With the setting on, a listener left behind would act on this event after its object was
  // destroyed. The step must run unheld, and neither an ad nor a death report may appear.
  RunEvents::Of(scene.runtime).checkpointReached.Invoke(step, false);
  RunEvents::Of(scene.runtime).runnerKilled.Invoke("RedFloor");
  step.RunUnlessHeld();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(scene.ads->shown.empty());
  EXPECT_TRUE(scene.analytics->calls.empty());
}

}  // namespace
