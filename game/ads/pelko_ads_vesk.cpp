/*
 * Runs interstitials and rewarded videos on top of MediationAds and holds the game's time scale at
 * 0 while one is on screen. A show method records its request, calls Freeze and starts the ad; the
 * service's events then end it, let time run and call the caller back. The shared state is
 * interstitialShowing with its pending callback, and rewarded for the video. Handlers check that
 * state first, so an event with no matching ad in progress does nothing. Step ends what no event
 * has ended, through the watchdog and the late-reward window.
 */
#include "game/ads/pelko_ads_vesk.h"

#include <utility>

#include "engine/sdk/analytics_client.h"
#include "engine/sdk/publisher_sdk.h"
#include "game/app/config/remote_config.h"
#include "game/app/save/save_game_manager.h"
#include "game/framework/ui/ui_manager.h"

namespace Ads {

namespace {
// After the SDK's own ready handling, before the routines resume.
constexpr int STEP_ORDER = -5;
// The first levels that may use their own interstitial interval.
constexpr int FIRST_LEVELS = 5;
}  // namespace

PelkoAdsVesk::PelkoAdsVesk(engine::Runtime& adsRuntime)
    : runtime(adsRuntime), ads(engine::MediationAds::Of(adsRuntime)) {
  runtime.AddFrameSystem(engine::FrameStage::AfterUpdate, *this, STEP_ORDER);
  engine::PublisherSdk& sdk = engine::PublisherSdk::Of(runtime);
  // The SDK may have become ready before this object existed, in which case its event cannot be
  // waited for.
  if (sdk.IsInitialized()) {
    OnSdkReady();
  } else {
    sdkInitialized = sdk.onInitialized.Connect(engine::Listener<>::Bind(this, &PelkoAdsVesk::OnSdkReady));
  }
}

PelkoAdsVesk::~PelkoAdsVesk() { runtime.RemoveFrameSystem(*this); }

void PelkoAdsVesk::OnSdkReady() {
  // Setup must run once: a second pass would connect every handler twice.
  sdkInitialized.Reset();
  using Text = engine::Listener<const std::string&>;
  connections.push_back(ads.onBannerLoaded.Connect(engine::Listener<>::Bind(this, &PelkoAdsVesk::OnBannerLoaded)));
  connections.push_back(ads.onBannerLoadFailed.Connect(Text::Bind(this, &PelkoAdsVesk::OnBannerLoadFailed)));
  connections.push_back(
      ads.onBannerScreenPresented.Connect(engine::Listener<>::Bind(this, &PelkoAdsVesk::OnBannerScreenPresented)));
  connections.push_back(
      ads.onBannerScreenDismissed.Connect(engine::Listener<>::Bind(this, &PelkoAdsVesk::OnBannerGone)));
  // Kept in a member because the content offset must later match the side the banner was loaded
  // for. The banner handlers are connected before LoadBanner, so a result raised during that call
  // is heard.
  bannerPosition =
      RemoteConfig::Of(runtime).BannerScreenTop() ? engine::BannerPosition::Top : engine::BannerPosition::Bottom;
  ads.LoadBanner(bannerPosition, glm::vec4(0.0f));

  connections.push_back(ads.onInterstitialOpened.Connect(Text::Bind(this, &PelkoAdsVesk::OnInterstitialOpened)));
  connections.push_back(ads.onInterstitialClosed.Connect(Text::Bind(this, &PelkoAdsVesk::OnInterstitialClosed)));
  connections.push_back(
      ads.onInterstitialShowFailed.Connect(Text::Bind(this, &PelkoAdsVesk::OnInterstitialShowFailed)));
  connections.push_back(
      ads.onInterstitialLoadFailed.Connect(Text::Bind(this, &PelkoAdsVesk::OnInterstitialLoadFailed)));

  connections.push_back(ads.onRewardedVideoStarted.Connect(Text::Bind(this, &PelkoAdsVesk::OnRewardedVideoStarted)));
  connections.push_back(
      ads.onRewardedVideoShowFailed.Connect(Text::Bind(this, &PelkoAdsVesk::OnRewardedVideoShowFailed)));
  connections.push_back(ads.onRewardedVideoClosed.Connect(Text::Bind(this, &PelkoAdsVesk::OnRewardedVideoClosed)));
  connections.push_back(
      ads.onRewardedVideoRewarded.Connect(engine::Listener<const std::string&, const std::string&, int>::Bind(
          this, &PelkoAdsVesk::OnRewardedVideoRewarded)));
  connections.push_back(ads.onRewardedVideoAvailabilityChanged.Connect(
      engine::Listener<bool>::Bind(this, &PelkoAdsVesk::OnRewardedVideoAvailabilityChanged)));
  connections.push_back(ads.onRewardedVideoClicked.Connect(Text::Bind(this, &PelkoAdsVesk::OnRewardedVideoClicked)));
}

// ---- Banner ------------------------------------------------------------------------

void PelkoAdsVesk::ShowBanner(const std::string& /*placement*/) {
  // Before the SDK is ready the request is dropped, not queued; OnBannerLoaded shows the banner by
  // itself.
  if (engine::PublisherSdk::Of(runtime).IsInitialized()) ads.ShowBanner();
}

void PelkoAdsVesk::HideBanner() { ads.HideBanner(); }

void PelkoAdsVesk::SetContentOffset(float offset) const {
  if (PelkoBase::UiManager* ui = PelkoBase::UiManager::Instance()) ui->SetContentOffset(offset);
}

void PelkoAdsVesk::OnBannerLoaded() {
  OnBannerScreenPresented();
  ads.ShowBanner();
}

void PelkoAdsVesk::OnBannerScreenPresented() {
  // Only a top banner shifts the content; a bottom one sets the offset to 0.
  SetContentOffset(bannerPosition == engine::BannerPosition::Top ? -BANNER_ROOM : 0.0f);
}

void PelkoAdsVesk::OnBannerGone() { SetContentOffset(0.0f); }

void PelkoAdsVesk::OnBannerLoadFailed(const std::string& /*error*/) { OnBannerGone(); }

// ---- Interstitials -------------------------------------------------------------------

bool PelkoAdsVesk::CanShowInterstitial() {
  const SaveGameManager* save = SaveGameManager::Instance();
  // Without a save manager the level counts as 0, which is below the first levels and so uses the
  // general interval.
  const int level = save ? save->CurrentLevel() : 0;
  const RemoteConfig& remote = RemoteConfig::Of(runtime);
  // Levels 1 to 5 take their own interval only when the remote config switches it on; level 6 is
  // back on the general one.
  const bool firstLevel = level >= 1 && level <= FIRST_LEVELS;
  const double interval = firstLevel && remote.SpecificInterstitialIntervalForFirstLevels()
                              ? remote.FirstLevelsInterstitialInterval()
                              : remote.InterstitialInterval();
  return level >= remote.InterstitialMinLevel() && ads.IsInterstitialAvailable() &&
         runtime.GetClock().RealTime() - lastTimeIS >= interval;
}

void PelkoAdsVesk::ShowInterstitial(const std::string& placement, Callback doneCallback) {
  // One request is pending at a time; the one it replaces is over for its caller.
  CompletePendingInterstitial();
  interstitialDoneCallback = std::move(doneCallback);
  // While an interstitial is still up, the new request completes at once below and time stays
  // frozen.
  if (!interstitialShowing && CanShowInterstitial()) {
    // Set before the ad is started, since the event handlers ignore everything while it is false.
    interstitialShowing = true;
    Freeze("interstitial \"" + placement + "\"");
    ads.ShowInterstitial(placement);
    return;
  }
  RunTimeIfNoAdOnScreen();
  CompletePendingInterstitial();
}

void PelkoAdsVesk::CompletePendingInterstitial() {
  // Cleared before the call: a request made inside the callback keeps its own.
  Callback done = std::move(interstitialDoneCallback);
  interstitialDoneCallback = nullptr;
  if (done) done();
}

void PelkoAdsVesk::EndInterstitial(bool paced) {
  // Cleared first, because RunTimeIfNoAdOnScreen keeps time frozen while it is set.
  interstitialShowing = false;
  // Before the callback, so that a request made inside it is paced from this end.
  if (paced) lastTimeIS = runtime.GetClock().RealTime();
  RunTimeIfNoAdOnScreen();
  CompletePendingInterstitial();
}

void PelkoAdsVesk::OnInterstitialOpened(const std::string& placement) {
  if (interstitialShowing) TriggerInterstitialOpened(placement);
}

void PelkoAdsVesk::OnInterstitialClosed(const std::string& placement) {
  if (!interstitialShowing) return;
  // The request's callback runs before the closed event goes out, so listeners find time released
  // and the request finished, unless the callback started another ad.
  EndInterstitial(true);
  TriggerInterstitialClosed(placement);
}

void PelkoAdsVesk::OnInterstitialShowFailed(const std::string& placement) {
  if (!interstitialShowing) return;
  // A failed show restarts the interval just as a closed ad does.
  EndInterstitial(true);
  TriggerInterstitialShowFailed(placement);
}

void PelkoAdsVesk::OnInterstitialLoadFailed(const std::string& /*error*/) {
  // With an ad on screen the failure is the next ad's load; that ad's close ends the request.
  if (interstitialShowing && !ads.IsFullScreenAdShowing()) EndInterstitial(false);
}

// ---- Rewarded videos -----------------------------------------------------------------

bool PelkoAdsVesk::IsRewardedVideoReady() { return ads.IsRewardedVideoAvailable(); }

void PelkoAdsVesk::SuggestRewardedVideo(const std::string& placement) {
  engine::AnalyticsClient::Of(runtime).RewardedVideoSuggested(placement);
}

void PelkoAdsVesk::ShowRewardVideo(const std::string& placement, Callback successCallback, Callback failCallback) {
  // A closed video still waiting for a late reward gives way to the new request.
  if (rewarded && !rewarded->onScreen) SettleRewarded(false);
  // rewarded is tested anew here because the fail callback run by the line above may have started
  // a video of its own. A refused request is reported and fails before this method returns.
  if (rewarded || !ads.IsRewardedVideoAvailable() || ads.IsFullScreenAdShowing()) {
    engine::AnalyticsClient::Of(runtime).CustomEvent("ad_not_ready", {{"ad_unit_id", placement}, {"ad_type", "rv"}});
    RunTimeIfNoAdOnScreen();
    if (failCallback) failCallback();
    return;
  }
  // Recorded before the show call, so that events raised during it find their video.
  rewarded = RewardedShow{.placement = placement,
                          .success = std::move(successCallback),
                          .fail = std::move(failCallback),
                          .onScreen = true,
                          .settled = false,
                          .closedAt = std::nullopt};
  Freeze("rewarded video \"" + placement + "\"");
  ads.ShowRewardedVideo(placement);
}

// Finds the video an event belongs to; null once it has closed or when the placement differs. The
// pointer is into the optional and dies with rewarded.reset().
PelkoAdsVesk::RewardedShow* PelkoAdsVesk::OnScreenVideo(const std::string& placement) {
  return rewarded && rewarded->onScreen && rewarded->placement == placement ? &*rewarded : nullptr;
}

// Delivers the one outcome of the current video; rewarded must hold a value. A video still on
// screen stays recorded as settled, so that its close can be matched; one already off screen is
// forgotten.
void PelkoAdsVesk::SettleRewarded(bool success) {
  Callback outcome = std::move(success ? rewarded->success : rewarded->fail);
  // A moved-from std::function has an unspecified value, so both are cleared explicitly.
  rewarded->success = nullptr;
  rewarded->fail = nullptr;
  rewarded->settled = true;
  if (!rewarded->onScreen) rewarded.reset();
  // Last, from a local copy: the callback may call ShowRewardVideo, which replaces rewarded.
  if (outcome) outcome();
}

void PelkoAdsVesk::OnRewardedVideoStarted(const std::string& placement) {
  if (!OnScreenVideo(placement)) return;
  // The service's single start event stands for both opened and started.
  TriggerRewardedVideoAdOpened(placement);
  TriggerRewardedVideoAdStarted(placement);
}

void PelkoAdsVesk::OnRewardedVideoRewarded(const std::string& placement, const std::string& /*rewardName*/,
                                           int /*amount*/) {
  // On screen, or closed within the late-reward window.
  if (!rewarded || rewarded->settled || rewarded->placement != placement) return;
  // Earning a reward also restarts the interstitial interval.
  lastTimeIS = runtime.GetClock().RealTime();
  SettleRewarded(true);  // the time scale stays 0 until the close
}

void PelkoAdsVesk::OnRewardedVideoClosed(const std::string& placement) {
  RewardedShow* show = OnScreenVideo(placement);
  if (!show) return;
  // Reward and close may come in either order. Reward first: the video is settled and is dropped
  // here. Close first: the close time is noted, and the video waits for a late reward until Step
  // fails it. Time runs again in both cases, without waiting for that reward.
  show->onScreen = false;
  if (show->settled) {
    rewarded.reset();
  } else {
    show->closedAt = runtime.GetClock().RealTime();
  }
  RunTimeIfNoAdOnScreen();
}

void PelkoAdsVesk::OnRewardedVideoShowFailed(const std::string& placement) {
  RewardedShow* show = OnScreenVideo(placement);
  if (!show) return;
  // Cleared before the two calls that depend on it: time would otherwise stay frozen, and
  // SettleRewarded would keep the record.
  show->onScreen = false;
  // Before the fail callback, so a time scale set by that callback is not overwritten.
  RunTimeIfNoAdOnScreen();
  if (show->settled) {
    rewarded.reset();
  } else {
    SettleRewarded(false);
  }
}

void PelkoAdsVesk::OnRewardedVideoClicked(const std::string& placement) {
  if (OnScreenVideo(placement)) TriggerRewardedVideoAdClicked(placement);
}

void PelkoAdsVesk::OnRewardedVideoAvailabilityChanged(bool available) { TriggerRewardVideoAvailable(available); }

// ---- Time ------------------------------------------------------------------------------

void PelkoAdsVesk::Freeze(const std::string& what) {
  engine::Clock& clock = runtime.GetClock();
  // A second ad does not re-arm the watchdog, so the first one's deadline is not pushed back.
  if (!watchdog.IsArmed()) watchdog.Arm(clock, what);
  clock.SetTimeScale(0.0f);
}

void PelkoAdsVesk::RunTimeIfNoAdOnScreen() {
  // Interstitial and video share one time scale, so the end of one must not release time while the
  // other is up. A closed video waiting for its reward does not count.
  if (interstitialShowing || (rewarded && rewarded->onScreen)) return;
  watchdog.Disarm();
  // The scale becomes 1, not whatever it was before the ad.
  runtime.GetClock().SetTimeScale(1.0f);
}

void PelkoAdsVesk::Step(engine::FrameStage /*stage*/) {
  engine::Clock& clock = runtime.GetClock();
  if (watchdog.Check(clock)) OnWatchdogExpired();
  // closedAt is set only by a close without a reward, so a video on screen is never timed out
  // here. The window is measured in real seconds, which a time scale of 0 does not stop.
  if (rewarded && rewarded->closedAt && clock.RealTime() - *rewarded->closedAt >= LATE_REWARD_WINDOW) {
    SettleRewarded(false);
  }
}

void PelkoAdsVesk::OnWatchdogExpired() {
  // The service never ended the ad: it has failed for its caller, and its late events are not heard.
  if (interstitialShowing) {
    // Cleared before the callback, so a request made inside it is not refused as already showing.
    interstitialShowing = false;
    CompletePendingInterstitial();
  }
  if (rewarded && rewarded->onScreen) {
    // With this cleared, SettleRewarded forgets the video as well as failing it, and a reward
    // arriving afterwards finds nothing to settle.
    rewarded->onScreen = false;
    if (rewarded->settled) {
      // The reward was already delivered and only the close is missing, so no callback is due.
      rewarded.reset();
    } else {
      SettleRewarded(false);
    }
  }
}

}  // namespace Ads
