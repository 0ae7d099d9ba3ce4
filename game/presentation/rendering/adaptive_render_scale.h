#pragma once
// AdaptiveRenderScale: keeps the frame rate near its target on slow devices.
// While a level is played it measures the frame rate over intervals of
// unscaled time and moves the render scale of the current quality level's
// pipeline in qualitySteps steps between minRenderScale (step 0) and
// maxRenderScale: the maximum while the frame rate reaches the acceptable
// threshold, the minimum at or below the minimum frame rate, linear between.
// Between levels it lowers the quality level by one while the level's average
// was unacceptable, and raises it only from level 0.
//
// The run mode pauses it when a level load starts and, once the level is up,
// asks it to update the quality level and to start measuring again. The
// minimum frame rate follows the remote AdaptiveMinFps while measuring. When
// destroyed it leaves the pipeline's render scale at 1.

#include <memory>

#include "engine/render/render_settings.h"
#include "engine/scene/reflection.h"
#include "game/framework/core/singleton.h"

class AdaptiveRenderScale final : public PelkoBase::Singleton<AdaptiveRenderScale> {
 public:
  static void Describe(engine::TypeBuilder<AdaptiveRenderScale>& t);

  /// The target and minimum for the display's refresh rate (the authored
  /// target when it reports none): the display rate below the target, the display rate
  /// divided by the whole number of times the target fits into it above it;
  /// the minimum at most 5 under the target. Also stores the acceptable and
  /// unacceptable thresholds of those two.
  void CalcuateActualFrameRateTargets(int& actualTarget, int& actualMin);

  void StartAdaptive();
  /// Stops measuring; the counters are kept.
  void PauseAdaptive() { isRunning = false; }
  /// Changes the quality level by at most one from the intervals measured since
  /// the last StartAdaptive: with none measured, nothing changes. A change
  /// applies the current step to the new level's pipeline.
  void UpdateQualityLevel();
  /// Sets the pipeline's render scale to that step (clamped to the steps).
  void UpdateRenderScale(int wantedStep);

  bool IsRunning() const { return isRunning; }
  void SetIsRunning(bool running) { isRunning = running; }

  int CurrentQualityStep() const { return currentQualityStep; }
  float AcceptableFrameRate() const { return acceptableFrameRate; }
  float UnacceptableFrameRate() const { return unacceptableFrameRate; }
  int ActualTargetFrameRate() const { return actualTargetFrameRate; }
  int ActualMinFrameRate() const { return actualMinFrameRate; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  float updateInterval = 1.0f;
  int targetFrameRate = 60;
  int minFrameRate = 28;
  float maxRenderScale = 1.0f;
  float minRenderScale = 0.5f;
  int qualitySteps = 4;

 private:
  engine::RenderSettings& Settings();
  /// The current quality level's pipeline when it has one.
  void TakeCurrentPipeline();
  /// The step the measured frame rate asks for.
  int StepFor(int fps) const;

  std::shared_ptr<engine::RenderPipelineAsset> renderPipelineAsset;
  int actualTargetFrameRate = 0;
  int actualMinFrameRate = 0;
  int currentQualityStep = 0;
  float acceptableFrameRate = 0.0f;
  float unacceptableFrameRate = 0.0f;
  int framesCounted = 0;
  double lastRenderScaleUpdateTime = 0.0;
  int frameRateTotal = 0;
  int frameRateCounts = 0;
  bool isRunning = false;
};
