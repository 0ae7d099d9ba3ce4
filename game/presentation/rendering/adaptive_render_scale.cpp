/*
 * Turns counted frames into a render scale during a level and into a quality level between levels.
 * Start derives the thresholds and takes the pipeline, StartAdaptive opens a measuring window, and
 * Update closes one per interval, picks a step through StepFor and adds the rate to running
 * totals. UpdateQualityLevel averages those totals, so it has to run before the next StartAdaptive
 * clears them.
 */
#include "game/presentation/rendering/adaptive_render_scale.h"

#include <algorithm>

#include "engine/scene/runtime.h"
#include "game/app/config/remote_config.h"
#include "game/framework/utils/misc_math.h"

namespace {
// The minimum stays this far under the target, so the two thresholds never meet.
constexpr int MIN_BELOW_TARGET = 5;
constexpr float ACCEPTABLE_SHARE = 0.75f;
constexpr float UNACCEPTABLE_SHARE = 0.125f;
}  // namespace

void AdaptiveRenderScale::Describe(engine::TypeBuilder<AdaptiveRenderScale>& t) {
  // Zeros would divide by zero while measuring: content errors at load.
  t.Field<&AdaptiveRenderScale::updateInterval>("updateInterval").Range(0.05, 60.0);
  t.Field<&AdaptiveRenderScale::targetFrameRate>("targetFrameRate").Range(1, 1000);
  t.Field<&AdaptiveRenderScale::minFrameRate>("minFrameRate").Range(1, 1000);
  t.Field<&AdaptiveRenderScale::maxRenderScale>("maxRenderScale").Range(0.1, 2.0);
  t.Field<&AdaptiveRenderScale::minRenderScale>("minRenderScale").Range(0.1, 2.0);
  t.Field<&AdaptiveRenderScale::qualitySteps>("qualitySteps").Range(1, 100);
}

engine::RenderSettings& AdaptiveRenderScale::Settings() { return engine::RenderSettings::Of(GetRuntime()); }

void AdaptiveRenderScale::CalcuateActualFrameRateTargets(int& actualTarget, int& actualMin) {
  const int refreshRate = Settings().DisplayRefreshRate();
  const int wanted = targetFrameRate;
  if (refreshRate >= 1 && refreshRate < wanted) {
    actualTarget = refreshRate;
  } else if (refreshRate > wanted) {
    // Integer division keeps the target a whole fraction of the display rate: at 144 Hz with 60
    // wanted, 144 / 60 is 2 and the target becomes 72; at 90 Hz it is 1 and the target is 90.
    actualTarget = refreshRate / (refreshRate / wanted);
  } else {
    actualTarget = wanted;
  }
  actualMin = std::min(minFrameRate, actualTarget - MIN_BELOW_TARGET);
  const float span = static_cast<float>(actualTarget - actualMin);
  // With a target of 60 and a minimum of 28 the span is 32, so the acceptable rate is 52 and the
  // unacceptable one 32.
  acceptableFrameRate = static_cast<float>(actualMin) + ACCEPTABLE_SHARE * span;
  unacceptableFrameRate = static_cast<float>(actualMin) + UNACCEPTABLE_SHARE * span;
}

void AdaptiveRenderScale::Start() {
  engine::RenderSettings& settings = Settings();
  CalcuateActualFrameRateTargets(actualTargetFrameRate, actualMinFrameRate);
  settings.targetFrameRate = actualTargetFrameRate;
  settings.vSyncCount = 0;
  // The pipeline has to be taken before the scale is set, or the full step would reach no asset.
  TakeCurrentPipeline();
  isRunning = false;
  UpdateRenderScale(qualitySteps);
}

void AdaptiveRenderScale::StartAdaptive() {
  isRunning = true;
  lastRenderScaleUpdateTime = GetRuntime().GetClock().RealTime();
  framesCounted = 0;
  frameRateTotal = 0;
  frameRateCounts = 0;
}

void AdaptiveRenderScale::Update() {
  if (!isRunning) return;
  ++framesCounted;
  const double now = GetRuntime().GetClock().RealTime();
  const double elapsed = now - lastRenderScaleUpdateTime;
  if (elapsed < updateInterval) return;
  const int remoteMin = RemoteConfig::Of(GetRuntime()).AdaptiveMinFps();
  // A changed remote minimum is taken over before the step is picked, so the interval just
  // measured is already judged by the new thresholds.
  if (minFrameRate != remoteMin) {
    minFrameRate = remoteMin;
    CalcuateActualFrameRateTargets(actualTargetFrameRate, actualMinFrameRate);
  }
  const int fps = static_cast<int>(PelkoBase::MiscMath::RoundHalfToEven(static_cast<float>(framesCounted / elapsed)));
  const int wanted = StepFor(fps);
  if (wanted != currentQualityStep) UpdateRenderScale(wanted);
  lastRenderScaleUpdateTime = now;
  framesCounted = 0;
  frameRateTotal += fps;
  ++frameRateCounts;
}

int AdaptiveRenderScale::StepFor(int fps) const {
  const float span = acceptableFrameRate - static_cast<float>(actualMinFrameRate);
  // With a minimum of 28 and an acceptable rate of 52, 40 fps is halfway and gives step 2 of 4; 43
  // fps gives 2.5, which rounds to the even 2. The zero check covers thresholds not yet computed.
  const float t = span == 0.0f ? 0.0f : std::clamp((static_cast<float>(fps - actualMinFrameRate)) / span, 0.0f, 1.0f);
  return static_cast<int>(PelkoBase::MiscMath::RoundHalfToEven(t * static_cast<float>(qualitySteps)));
}

void AdaptiveRenderScale::UpdateRenderScale(int wantedStep) {
  const float t = std::clamp(static_cast<float>(wantedStep) / static_cast<float>(qualitySteps), 0.0f, 1.0f);
  // Step 2 of 4 between 0.5 and 1.0 gives 0.75. The step is remembered even without a pipeline, so
  // it can be applied to one taken later.
  if (renderPipelineAsset) renderPipelineAsset->renderScale = minRenderScale + t * (maxRenderScale - minRenderScale);
  currentQualityStep = wantedStep;
}

void AdaptiveRenderScale::UpdateQualityLevel() {
  if (frameRateCounts == 0) return;
  const float average = static_cast<float>(frameRateTotal) / static_cast<float>(frameRateCounts);
  engine::RenderSettings& settings = Settings();
  const int level = settings.QualityLevel();
  if (average < unacceptableFrameRate && level > 0) {
    settings.SetQualityLevel(level - 1);
  } else if (average > acceptableFrameRate && level == 0) {
    settings.SetQualityLevel(1);
  } else {
    return;
  }
  TakeCurrentPipeline();
  // The new level's pipeline starts at the step measured so far, not at whatever scale it was left with.
  UpdateRenderScale(currentQualityStep);
}

void AdaptiveRenderScale::TakeCurrentPipeline() { renderPipelineAsset = Settings().CurrentPipeline(); }

void AdaptiveRenderScale::OnDestroy() {
  // The shared asset can outlive this component and would otherwise keep the last reduced scale.
  if (renderPipelineAsset) renderPipelineAsset->renderScale = 1.0f;
}
