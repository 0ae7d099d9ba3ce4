#pragma once
// AppOpenAds: full-screen ads at launch and, when switched on, on returns from
// the background. It lives in the boot scene beside the loading screen and
// survives the switch to the main scene.
//
// Launch. It waits (a step routine on the main thread) until the publisher SDK
// has reported initialised and the remote configuration ready, then:
//   - app-open ads off (B_APP_OPEN_ADS_ENABLED) or no ad unit: it releases the
//     loading screen at once (onTimeOutOverriden);
//   - on: it loads an ad (S_APP_OPEN_AD_ID_ANDROID, from the account settings
//     unless the remote holds one); one that loads before the loading screen
//     ends is shown at once and releases the screen, so the main scene
//     activates under it. When nothing loads the screen ends at its own limit.
//   - readiness that arrives after the loading screen ended goes straight to
//     preloading: no launch ad over a run.
// After the loading screen ended one ad is kept loaded; each dismissal loads
// the next. A return from the background shows it when app-open ads and their
// every-time switch (B_APP_OPEN_ADS_EVERYTIME_ENABLED) are on, the cool-down
// (I_APP_OPEN_ADS_COOLDOWN) has passed since the last dismissal, and no
// full-screen ad is on screen or left it within FULL_SCREEN_AD_GAP; with none
// ready it asks for a load and shows nothing.
//
// Times are the runtime's real time (Clock::RealTime): it never goes back,
// unlike the device's local clock, and it is the clock MediationAds dates the
// end of its full-screen ads with. The ad unit is an account value: never logged.

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/app/loading/loading_screen.h"

class AppOpenAds final : public engine::Component {
 public:
  /// Real seconds after a full-screen ad left the screen in which no app-open ad is shown on a return.
  static constexpr double FULL_SCREEN_AD_GAP = 5.0;

  static void Describe(engine::TypeBuilder<AppOpenAds>& t) { t.Field<&AppOpenAds::loadingScreen>("loadingScreen"); }

  static bool IsOpenAdsEnabled();
  static bool IsOpenAdsEveryTimeEnabled();
  /// Seconds.
  static int OpenAdsCooldown();
  static std::string AppOpenAdUnitId();

  void Awake() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  /// The boot scene's loading screen; none once the boot scene is gone.
  engine::Ref<LoadingScreen> loadingScreen;

 private:
  enum class Phase { WaitingForReadiness, Off, Launching, Preloading };

  engine::Routine Launch();
  void OnSdkInitialized() { eventsInitialized = eventsInitialized.value_or(true); }
  void OnConfigReady() { configInitialized = configInitialized.value_or(true); }
  void OnLoadingScreenEnded();
  void OnAdLoaded(const std::string& adUnit);
  void OnAdHidden(const std::string& adUnit);
  void ShowIfReady();
  void ReleaseLoadingScreen();
  void StartPreloading();
  /// A full-screen ad is on screen or left it less than FULL_SCREEN_AD_GAP ago.
  bool NearAnotherFullScreenAd() const;

  Phase phase = Phase::WaitingForReadiness;
  bool loadingScreenEnded = false;
  std::string adUnit;
  std::optional<double> lastDismissal;  // Clock::RealTime; none before the first
  // One-shot completion signals: set once, with their result.
  std::optional<bool> eventsInitialized;
  std::optional<bool> configInitialized;
  engine::ScopedConnection sdkInitializedConnection;
  engine::ScopedConnection configReadyConnection;
  engine::ScopedConnection loadingScreenEndedConnection;
  engine::ScopedConnection adLoadedConnection;  // while the launch ad may show
  engine::ScopedConnection adHiddenConnection;
};
