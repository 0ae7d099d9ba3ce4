#include "game/presentation/rendering/adaptive_render_scale.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/render/render_settings.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/remote_config_client.h"
#include "game/game_types.h"
#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// Steps of 0.125 from 0.5 at step 0 to 1 at step 4; every pipeline starts elsewhere, at 0.8.
constexpr float MIN_SCALE = 0.5f;
constexpr float MAX_SCALE = 1.0f;
constexpr int STEPS = 4;
constexpr float AUTHORED_PIPELINE_SCALE = 0.8f;

float ScaleOfStep(int step) { return MIN_SCALE + (MAX_SCALE - MIN_SCALE) * static_cast<float>(step) / STEPS; }

class RenderScaleTest : public testing::Test {
 protected:
  /// A render scale on a display of `refreshRate` hertz after its first frame,
  /// with `levels` quality levels and the highest current.
  AdaptiveRenderScale& Make(int refreshRate = 0, int levels = 2) {
    std::vector<engine::RenderQuality> qualities;
    for (int i = 0; i < levels; ++i) {
      auto pipeline = std::make_shared<engine::RenderPipelineAsset>();
      pipeline->renderScale = AUTHORED_PIPELINE_SCALE;
      qualities.push_back({"Level" + std::to_string(i), pipeline});
    }
    Settings().SetQualityLevels(std::move(qualities));
    Settings().SetQualityLevel(levels - 1);
    Settings().SetDisplayRefreshRate(refreshRate);
    AdaptiveRenderScale& scale = runtime.CreateObject("AdaptiveRenderScale").AddComponent<AdaptiveRenderScale>();
    scale.minRenderScale = MIN_SCALE;
    scale.maxRenderScale = MAX_SCALE;
    scale.qualitySteps = STEPS;
    runtime.Frame(FRAME);
    return scale;
  }

  /// Measures `intervals` whole intervals of play at `fps` frames per second of real time (one frame more
  /// than an interval holds each, as the summed frame times may fall a hair short of it).
  void Play(AdaptiveRenderScale& scale, int fps, int intervals = 1) {
    const int frames = (fps * static_cast<int>(scale.updateInterval) + 1) * intervals;
    for (int i = 0; i < frames; ++i) runtime.Frame(1.0 / fps);
  }

  engine::RenderSettings& Settings() { return engine::RenderSettings::Of(runtime); }

  static constexpr double FRAME = 1.0 / 60.0;
  engine::Runtime runtime;
};

struct TargetCase {
  const char* name;
  int refreshRate;
  int authoredMin;
  int target;
  int min;
  float acceptable;
  float unacceptable;
};
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class FrameRateTargets : public RenderScaleTest, public testing::WithParamInterface<TargetCase> {};

TEST_P(FrameRateTargets, FollowTheDisplayAndSetTheApplicationsPace) {
  const TargetCase& c = GetParam();
  AdaptiveRenderScale& scale = runtime.CreateObject("AdaptiveRenderScale").AddComponent<AdaptiveRenderScale>();
  scale.minFrameRate = c.authoredMin;
  Settings().SetDisplayRefreshRate(c.refreshRate);
  runtime.Frame(FRAME);
  EXPECT_EQ(scale.ActualTargetFrameRate(), c.target);
  EXPECT_EQ(scale.ActualMinFrameRate(), c.min);
  EXPECT_FLOAT_EQ(scale.AcceptableFrameRate(), c.acceptable);
  EXPECT_FLOAT_EQ(scale.UnacceptableFrameRate(), c.unacceptable);
  EXPECT_EQ(Settings().targetFrameRate, c.target);
  EXPECT_EQ(Settings().vSyncCount, 0);
  EXPECT_FALSE(scale.IsRunning());
}

// The authored target is 60.
INSTANTIATE_TEST_SUITE_P(Displays, FrameRateTargets,
                         testing::Values(TargetCase{"At60Hz", 60, 28, 60, 28, 52.0f, 32.0f},
                                         TargetCase{"At120Hz", 120, 28, 60, 28, 52.0f, 32.0f},
                                         TargetCase{"At90Hz", 90, 28, 90, 28, 74.5f, 35.75f},
                                         TargetCase{"At144Hz", 144, 28, 72, 28, 61.0f, 33.5f},
                                         TargetCase{"At30Hz", 30, 28, 30, 25, 28.75f, 25.625f},
                                         TargetCase{"NotReported", 0, 28, 60, 28, 52.0f, 32.0f},
                                         TargetCase{"MinimumNearTheTarget", 60, 58, 60, 55, 58.75f, 55.625f}),
                         test_support::PrintedName());

struct StepCase {
  const char* name;
  int fps;
  int step;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class FrameRateSteps : public RenderScaleTest, public testing::WithParamInterface<StepCase> {};

TEST_P(FrameRateSteps, TheMeasuredRateChoosesTheStep) {
  AdaptiveRenderScale& scale = Make();
  ASSERT_FLOAT_EQ(Settings().RenderScale(), MAX_SCALE) << "the first frame starts at the best step";
  scale.StartAdaptive();
  Play(scale, GetParam().fps);
  EXPECT_EQ(scale.CurrentQualityStep(), GetParam().step);
  EXPECT_FLOAT_EQ(Settings().RenderScale(), ScaleOfStep(GetParam().step));
}

// Minimum 28, acceptable 52: a step for every 6 frames per second, halves to the even step.
INSTANTIATE_TEST_SUITE_P(Rates, FrameRateSteps,
                         testing::Values(StepCase{"Below", 20, 0}, StepCase{"AtTheMinimum", 28, 0},
                                         StepCase{"HalfAStepRoundsToEvenZero", 31, 0}, StepCase{"OneStep", 34, 1},
                                         StepCase{"OneAndAHalfRoundsToEvenTwo", 37, 2}, StepCase{"Middle", 40, 2},
                                         StepCase{"ThreeSteps", 46, 3}, StepCase{"Acceptable", 52, 4},
                                         StepCase{"AtTheTarget", 60, 4}),
                         test_support::PrintedName());

TEST_F(RenderScaleTest, IntervalsAreMeasuredOnRealTimeWhileGameTimeStands) {
  AdaptiveRenderScale& scale = Make();
  runtime.GetClock().SetTimeScale(0.0f);  // an ad on screen
  scale.StartAdaptive();
  Play(scale, 40);
  EXPECT_EQ(scale.CurrentQualityStep(), 2);
}

TEST_F(RenderScaleTest, APausedScaleMeasuresNothing) {
  AdaptiveRenderScale& scale = Make();
  scale.StartAdaptive();
  scale.PauseAdaptive();
  Play(scale, 20, 3);
  EXPECT_EQ(scale.CurrentQualityStep(), STEPS);
  EXPECT_FLOAT_EQ(Settings().RenderScale(), MAX_SCALE);
}

TEST_F(RenderScaleTest, TheRemoteMinimumReplacesTheAuthoredOneWhileMeasuring) {
  engine::RemoteConfigClient::Of(runtime).SetSourceValues({{"I_ADAPTIVE_MIN_FPS", 40}});
  AdaptiveRenderScale& scale = Make();
  ASSERT_EQ(scale.ActualMinFrameRate(), 28) << "authored";
  scale.StartAdaptive();
  Play(scale, 40);
  EXPECT_EQ(scale.minFrameRate, 40);
  EXPECT_EQ(scale.ActualMinFrameRate(), 40);
  EXPECT_FLOAT_EQ(scale.AcceptableFrameRate(), 55.0f);
  EXPECT_EQ(scale.CurrentQualityStep(), 0) << "40 is now the minimum";
}

TEST_F(RenderScaleTest, DestroyedItLeavesThePipelineAtFullScale) {
  AdaptiveRenderScale& scale = Make();
  scale.StartAdaptive();
  Play(scale, 20);
  ASSERT_FLOAT_EQ(Settings().RenderScale(), MIN_SCALE);
  runtime.Destroy(scale.Owner());
  runtime.Frame(FRAME);
  EXPECT_FLOAT_EQ(Settings().RenderScale(), 1.0f);
}

struct QualityCase {
  const char* name;
  int levels;
  int startLevel;
  int fps;  // 0: no interval measured
  int level;
  int step;
};
void PrintTo(const QualityCase& c, std::ostream* os) { *os << c.name; }

class QualityMoves : public RenderScaleTest, public testing::WithParamInterface<QualityCase> {};

// A change also puts the measured step on the new level's pipeline, which still had its own scale.
TEST_P(QualityMoves, OneLevelAtMostAndTheStepCarriesOver) {
  const QualityCase& c = GetParam();
  AdaptiveRenderScale& scale = Make(0, c.levels);
  Settings().SetQualityLevel(c.startLevel);
  scale.StartAdaptive();
  if (c.fps > 0) Play(scale, c.fps, 2);
  scale.UpdateQualityLevel();
  EXPECT_EQ(Settings().QualityLevel(), c.level);
  EXPECT_EQ(scale.CurrentQualityStep(), c.step);
  if (c.level != c.startLevel) {
    EXPECT_FLOAT_EQ(Settings().RenderScale(), ScaleOfStep(c.step));
  }
}

INSTANTIATE_TEST_SUITE_P(Averages, QualityMoves,
                         testing::Values(QualityCase{"TooSlowStepsDown", 3, 2, 20, 1, 0},
                                         QualityCase{"TooSlowAtTheBottomStays", 3, 0, 20, 0, 0},
                                         QualityCase{"SlowButAcceptableStays", 3, 2, 34, 2, 1},
                                         QualityCase{"FastAtTheBottomStepsUp", 3, 0, 58, 1, 4},
                                         QualityCase{"FastHigherUpStays", 3, 2, 58, 2, 4},
                                         QualityCase{"NoIntervalMeasuredStays", 3, 2, 0, 2, 4}),
                         test_support::PrintedName());

struct ZeroCase {
  const char* field;
  const char* range;
};
void PrintTo(const ZeroCase& c, std::ostream* os) { *os << c.field; }

class AuthoredZeros : public testing::TestWithParam<ZeroCase> {};

// Each would divide by zero while measuring.
TEST_P(AuthoredZeros, AreContentErrorsAtLoad) {
  RegisterGameTypes();
  test_support::TempDir folder;
  folder.Write("Resources/Scale.json", std::string(R"({"template": {"name": "Scale", "components": [
      {"type": "AdaptiveRenderScale", "fields": {")") +
                                           GetParam().field + R"(": 0}}]}})");
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot(folder.Path());
  test_support::ExpectErrorLog(std::string("Scale.json: field \"") + GetParam().field +
                               "\" of AdaptiveRenderScale on \"Scale\": 0 is outside " + GetParam().range);
  EXPECT_TRUE(resources.LoadTemplate("Scale"));
}

INSTANTIATE_TEST_SUITE_P(Fields, AuthoredZeros,
                         testing::Values(ZeroCase{"updateInterval", "0.05..60"}, ZeroCase{"targetFrameRate", "1..1000"},
                                         ZeroCase{"qualitySteps", "1..100"}),
                         test_support::PrintedName());

}  // namespace
