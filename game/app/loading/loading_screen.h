#pragma once
// LoadingScreen: the boot scene's component that brings up the main scene.
//
// Its sequence, started on the first frame:
// 1. records the start (LoadingTimes);
// 2. waits for the ad boot's flag, the publisher SDK and the remote
//    configuration, at most READINESS_LIMIT seconds of real time, and not at
//    all when the network is unreachable;
// 3. loads "Main" with its activation held back, the bar showing progress / 0.9;
// 4. once the load is held and the open-ads time limit (scaled seconds since
//    the screen started) has passed or onTimeOutOverriden was raised, raises
//    onLoadingScreenEnded and lets the main scene activate.
// Pausing the application clears LoadingTimes::fromLoadingScreen, so an
// interrupted launch reports no loading duration.

#include <memory>
#include <string>

#include "engine/app/scene_loader.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/image.h"
#include "game/app/loading/ad_boot.h"
#include "game/app/loading/loading_times.h"

class LoadingScreen final : public engine::Component {
 public:
  static constexpr const char* MAIN_SCENE = "Main";
  /// Real seconds the boot waits for the ad boot, the SDK and the remote configuration together.
  static constexpr double READINESS_LIMIT = 8.0;

  static void Describe(engine::TypeBuilder<LoadingScreen>& t) {
    t.Field<&LoadingScreen::adBoot>("adBoot");
    t.Field<&LoadingScreen::loadFill>("loadFill");
  }

  /// The times of the current runtime's launch; none without a runtime.
  static LoadingTimes* Times();

  /// Seconds (remote I_APP_OPEN_ADS_LOAD_TIMEOUT, clamped to 0..15).
  static float OpenAdsLoadTimeout();
  bool IsTimeout() const { return timer >= OpenAdsLoadTimeout(); }
  float Timer() const { return timer; }
  bool IsTimeOutOverriden() const { return isTimeOutOverriden; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  engine::Ref<AdBoot> adBoot;
  engine::Ref<engine::Image> loadFill;
  /// Raised once, just before the main scene is allowed to activate.
  engine::Event<> onLoadingScreenEnded;
  /// Raising it ends the wait for the open-ads time limit at once.
  engine::Event<> onTimeOutOverriden;

 private:
  engine::Routine LoadingSequence();
  engine::Routine WaitForReadiness();
  void OnTimeOutOverriden() { isTimeOutOverriden = true; }

  bool isTimeOutOverriden = false;
  float timer = 0.0f;
  engine::ScopedConnection timeOutOverridenConnection;  // while enabled
};
