#pragma once
// Frame clocks: scaled game time, real (unscaled) time, the time scale, the
// fixed physics step and the frame counter. One Clock per runtime.

#include <cstdint>

namespace engine {

class Clock {
 public:
  /// Starts a frame that lasted realDelta seconds of real time. The scaled delta
  /// is realDelta (capped at MaximumDeltaTime) times the time scale.
  void BeginFrame(double realDelta);

  /// Scaled seconds since start and of the current frame (0 while the scale is 0).
  /// Inside a fixed step, DeltaTime is the fixed step and Time the fixed-step time.
  double Time() const { return inFixedStep_ ? fixedTime_ : time_; }
  float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  /// Real seconds since start and of the current frame, unaffected by the scale.
  double RealTime() const { return realTime_; }
  float RealDeltaTime() const { return realDeltaTime_; }

  float TimeScale() const { return timeScale_; }
  /// Negative or non-finite scales are refused (the scale stays as it was).
  void SetTimeScale(float scale);

  float FixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float seconds);
  /// Scaled time of the fixed step in progress (or the last one).
  double FixedTime() const { return fixedTime_; }

  float MaximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }

  /// Frames begun so far; 0 before the first frame.
  std::int64_t FrameCount() const { return frameCount_; }

  /// Takes scaled time accumulated for fixed steps; returns how many steps to run
  /// this frame (at most maxSteps; the rest of the backlog is dropped).
  int TakeFixedSteps(int maxSteps);
  /// Advances the fixed-step time by one step (called before each step).
  void AdvanceFixedStep() { fixedTime_ += fixedDeltaTime_; }

  /// True while the fixed steps of a frame run: physics code reads FixedDeltaTime.
  bool InFixedStep() const { return inFixedStep_; }
  void SetInFixedStep(bool value) { inFixedStep_ = value; }

 private:
  double time_ = 0.0;
  double realTime_ = 0.0;
  double fixedTime_ = 0.0;
  double fixedAccumulator_ = 0.0;
  float deltaTime_ = 0.0f;
  float realDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  float fixedDeltaTime_ = 0.02f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
