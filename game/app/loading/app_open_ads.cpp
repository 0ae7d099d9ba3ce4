/*
 * A routine and a set of event handlers share one state, phase. Launch waits for both readiness
 * signals and then settles on Off, Launching or Preloading; the end of the loading screen turns
 * Launching into Preloading. A finished load shows its ad by itself only while Launching; in
 * Preloading the ad waits for OnApplicationPause to pass its checks. The ad handlers ignore units
 * other than adUnit, which Launch sets before it asks for an ad.
 */
#include "game/app/loading/app_open_ads.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/sdk/app_open_ad_network.h"
#include "engine/sdk/mediation_ads.h"
#include "engine/sdk/publisher_sdk.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/config/dvr.h"

bool AppOpenAds::IsOpenAdsEnabled() { return DVR::Get<"B_APP_OPEN_ADS_ENABLED">(); }
bool AppOpenAds::IsOpenAdsEveryTimeEnabled() { return DVR::Get<"B_APP_OPEN_ADS_EVERYTIME_ENABLED">(); }
int AppOpenAds::OpenAdsCooldown() { return DVR::Get<"I_APP_OPEN_ADS_COOLDOWN">(); }
std::string AppOpenAds::AppOpenAdUnitId() { return DVR::Get<"S_APP_OPEN_AD_ID_ANDROID">(); }

void AppOpenAds::Awake() {
  engine::Runtime& runtime = GetRuntime();
  runtime.MarkPersistent(Owner());
  // The signals are normally raised after this subscribes (the boot scene is
  // built before the first frame step); one that came earlier counts at once.
  engine::PublisherSdk& sdk = engine::PublisherSdk::Of(runtime);
  // Checks the state and then subscribes, so an earlier signal is not lost. A repeated one does no
  // harm, because the handler keeps the first result.
  if (sdk.IsInitialized()) OnSdkInitialized();
  sdkInitializedConnection = sdk.onInitialized.Connect(engine::Listener<>::Bind(this, &AppOpenAds::OnSdkInitialized));
  engine::RemoteConfigClient& config = engine::RemoteConfigClient::Of(runtime);
  if (config.IsReady()) OnConfigReady();
  configReadyConnection = config.onReady.Connect(engine::Listener<>::Bind(this, &AppOpenAds::OnConfigReady));
  if (loadingScreen) {
    loadingScreenEndedConnection =
        loadingScreen->onLoadingScreenEnded.Connect(engine::Listener<>::Bind(this, &AppOpenAds::OnLoadingScreenEnded));
  } else {
    engine::Log::Warning("AppOpenAds on \"{}\" has no loading screen; no launch ad is shown", Owner().Name());
    // With no screen to wait for, it counts as ended, which sends Launch straight to preloading.
    loadingScreenEnded = true;
  }
  engine::StartRoutine(*this, Launch());
}

void AppOpenAds::OnDisable() { adHiddenConnection.Reset(); }

engine::Routine AppOpenAds::Launch() {
  // Tests whether each optional holds a result, not whether that result is true.
  co_await engine::WaitUntil([this] { return eventsInitialized && configInitialized; });
  adUnit = AppOpenAdUnitId();
  if (!IsOpenAdsEnabled() || adUnit.empty()) {
    if (IsOpenAdsEnabled()) engine::Log::Warning("AppOpenAds: no app-open ad unit is set; app-open ads stay off");
    phase = Phase::Off;
    if (!loadingScreenEnded) ReleaseLoadingScreen();
    co_return;
  }
  engine::AppOpenAdNetwork& network = engine::AppOpenAdNetwork::Of(GetRuntime());
  adHiddenConnection =
      network.onAdHidden.Connect(engine::Listener<const std::string&>::Bind(this, &AppOpenAds::OnAdHidden));
  if (loadingScreenEnded) {
    StartPreloading();
    co_return;
  }
  phase = Phase::Launching;
  // Subscribed before the load is requested, so a load that completes at once is still noticed.
  adLoadedConnection =
      network.onAdLoaded.Connect(engine::Listener<const std::string&>::Bind(this, &AppOpenAds::OnAdLoaded));
  network.LoadAppOpenAd(adUnit);
}

void AppOpenAds::OnLoadingScreenEnded() {
  loadingScreenEnded = true;
  loadingScreenEndedConnection.Reset();
  // While readiness is still awaited only the flag is kept, and Launch reads it later; in Off
  // there is nothing to load.
  if (phase == Phase::Launching) StartPreloading();
}

void AppOpenAds::StartPreloading() {
  phase = Phase::Preloading;
  // Keeps a launch ad that finishes loading late from opening over the main scene; it is left for
  // a later return.
  adLoadedConnection.Reset();
  engine::AppOpenAdNetwork::Of(GetRuntime()).LoadAppOpenAd(adUnit);
}

void AppOpenAds::OnAdLoaded(const std::string& loadedUnit) {
  if (loadedUnit == adUnit) ShowIfReady();
}

void AppOpenAds::OnAdHidden(const std::string& hiddenUnit) {
  if (hiddenUnit != adUnit) return;
  lastDismissal = GetRuntime().GetClock().RealTime();
  engine::AppOpenAdNetwork::Of(GetRuntime()).LoadAppOpenAd(adUnit);
}

void AppOpenAds::ShowIfReady() {
  engine::AppOpenAdNetwork& network = engine::AppOpenAdNetwork::Of(GetRuntime());
  if (!network.IsAppOpenAdReady(adUnit)) {
    // While Launching, this load reports back through OnAdLoaded and leads to another try; while
    // Preloading it only prepares for a later return.
    network.LoadAppOpenAd(adUnit);
    return;
  }
  network.ShowAppOpenAd(adUnit);
  ReleaseLoadingScreen();
}

void AppOpenAds::ReleaseLoadingScreen() {
  // Also reached when an ad is shown on a return, when the loading screen may be gone, hence the
  // check of the reference.
  if (loadingScreen && loadingScreen->onTimeOutOverriden.HasListeners()) loadingScreen->onTimeOutOverriden.Invoke();
}

void AppOpenAds::OnApplicationPause(bool paused) {
  // Before the launch has settled a return changes nothing: the launch ad, if any, is on its way.
  if (paused || phase != Phase::Preloading) return;
  if (!IsOpenAdsEnabled() || !IsOpenAdsEveryTimeEnabled()) return;
  const double now = GetRuntime().GetClock().RealTime();
  // Before the first dismissal the gap is the largest float, so the cool-down passes. With a
  // cool-down of 30 and a dismissal at 100, a return at 120 is refused and one at 130 passes this
  // test.
  const float sinceDismissal =
      lastDismissal ? static_cast<float>(now - *lastDismissal) : std::numeric_limits<float>::max();
  if (sinceDismissal < static_cast<float>(OpenAdsCooldown()) || NearAnotherFullScreenAd()) return;
  ShowIfReady();
}

bool AppOpenAds::NearAnotherFullScreenAd() const {
  engine::Runtime& runtime = GetRuntime();
  const engine::MediationAds& mediation = engine::MediationAds::Of(runtime);
  if (mediation.IsFullScreenAdShowing() || engine::AppOpenAdNetwork::Of(runtime).IsShowing()) return true;
  const double now = runtime.GetClock().RealTime();
  // An absent time is not recent. For an ad that ended at 50, a return at 54 is blocked and one at
  // 55 is not. This component's own dismissals count too, so the gap holds even with a cool-down
  // of 0.
  const auto recent = [now](const std::optional<double>& end) { return end && now - *end < FULL_SCREEN_AD_GAP; };
  return recent(mediation.LastFullScreenAdEnd()) || recent(lastDismissal);
}
