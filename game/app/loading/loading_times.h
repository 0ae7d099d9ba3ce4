#pragma once
// LoadingTimes: when the launch's loading sequence started and when the first
// level was up. Kept by the runtime, so it outlives the boot scene and carries
// the times into the main scene.

#include "engine/core/date_time.h"
#include "engine/scene/runtime.h"

struct LoadingTimes final : public engine::RuntimeService {
  explicit LoadingTimes(engine::Runtime&) {}
  static LoadingTimes& Of(engine::Runtime& runtime) { return runtime.Service<LoadingTimes>(); }

  /// The process started from the boot scene and has not been paused since.
  bool fromLoadingScreen = false;
  engine::DateTime startLoadingTime{};  // local clock, set by the loading screen
  engine::DateTime endLoadingTime{};    // local clock, set by the run mode when the first level is up
};
