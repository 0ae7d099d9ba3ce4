#pragma once
// AdaptiveRenderScale: keeps the frame rate near its target by moving the
// render scale while a level is played. The run mode pauses it when a level
// load starts and, once the level is up, asks it to update the quality level
// and to start measuring again.
//
// For now it only keeps the measuring switch: no interval is measured, so the
// render scale stays as set and UpdateQualityLevel has nothing to act on.

#include "engine/scene/reflection.h"
#include "game/framework/core/singleton.h"

class AdaptiveRenderScale final : public PelkoBase::Singleton<AdaptiveRenderScale> {
 public:
  static void Describe(engine::TypeBuilder<AdaptiveRenderScale>& /*t*/) {}

  void StartAdaptive() { isRunning = true; }
  /// Stops measuring; the counters are kept.
  void PauseAdaptive() { isRunning = false; }
  /// Changes the quality level by at most one from the intervals measured since
  /// the last StartAdaptive: with none measured, nothing changes.
  void UpdateQualityLevel() {}

  bool IsRunning() const { return isRunning; }
  void SetIsRunning(bool running) { isRunning = running; }

 private:
  bool isRunning = false;
};
