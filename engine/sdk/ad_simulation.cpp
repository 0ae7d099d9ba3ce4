/*
 * Plays the part of the ad networks by driving MediationAds and AppOpenAdNetwork with timed loads
 * and on-screen test views. Start registers it as the driver of both; from then on requests arrive
 * through the On... methods, and Step advances loads and the card's countdown each frame. At most
 * one full-screen card is up, held in current_, and game input is blocked while it is. Show, close
 * and reward events go out through Post, and their order follows the order of posting. Random
 * draws come from one seeded generator.
 */
#include "engine/sdk/ad_simulation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/fingers.h"
#include "engine/sdk/publisher_sdk.h"

namespace engine {
namespace {

// After the MainThreadQueue and the publisher SDK's ready report (both -10).
constexpr int STEP_ORDER = 0;

}  // namespace

AdSimulation::AdSimulation(Runtime& runtime) : runtime_(runtime) {
  // Registered from construction, but Step does nothing until Start has run.
  runtime_.AddFrameSystem(FrameStage::AfterUpdate, *this, STEP_ORDER);
}

AdSimulation::~AdSimulation() {
  runtime_.RemoveFrameSystem(*this);
  // The drivers were set only by Start, so there is nothing to clear without it. FindService is
  // used with a check because a service may not be there at this point.
  if (!started_) return;
  if (MediationAds* ads = runtime_.FindService<MediationAds>()) ads->SetDriver(nullptr);
  if (AppOpenAdNetwork* network = runtime_.FindService<AppOpenAdNetwork>()) network->SetDriver(nullptr);
}

void AdSimulation::Start(const AdSimulationSettings& settings) {
  settings_ = settings;
  random_.Seed(settings.seed);
  PublisherSdk::Of(runtime_).SetInitializationDelay(settings.init);
  MediationAds::Of(runtime_).SetDriver(this);
  AppOpenAdNetwork::Of(runtime_).SetDriver(this);
  closeClicked_ = card_.onCloseClicked.Connect([this] { CloseCard(); });
  started_ = true;
}

double AdSimulation::Now() const { return runtime_.GetClock().RealTime(); }

// Shifting 64 random bits right by 11 leaves 53, which a double holds exactly, so the result runs
// from 0 to just below 1. A chance of 0 therefore never hits and a chance of 1 always does.
double AdSimulation::Draw() { return static_cast<double>(random_.NextBits() >> 11) * 0x1.0p-53; }

// ---- Loads --------------------------------------------------------------------

bool AdSimulation::StepLoader(Loader& loader, bool& filled) {
  // Returns true only in the step where a load finishes, and only then writes filled. With latency
  // 2 and retry 5, a load begun at 10 finishes at 12; if unfilled it waits until 17, loads again
  // and finishes at 19.
  const double now = Now();
  switch (loader.state) {
    case Loader::State::Idle:
      loader = {Loader::State::Loading, now + settings_.latency};
      return false;
    case Loader::State::Retrying:
      if (now >= loader.dueAt) loader = {Loader::State::Loading, now + settings_.latency};
      return false;
    case Loader::State::Loading:
      if (now < loader.dueAt) return false;
      filled = Draw() < settings_.fill;
      // A filled loader goes back to Idle, and the next step on it would start a new load, so
      // callers stop stepping it while they hold an ad.
      loader = filled ? Loader{} : Loader{Loader::State::Retrying, now + settings_.retry};
      return true;
  }
  return false;
}

void AdSimulation::StepFullScreenLoads() {
  MediationAds& ads = MediationAds::Of(runtime_);
  const auto onScreen = [&](CardKind kind) { return current_ && current_->kind == kind; };
  bool filled = false;
  // StepLoader stands last because it changes state: while an ad is available or on screen the
  // loader must not move, so the next load starts only after the card is gone.
  if (!ads.IsInterstitialAvailable() && !onScreen(CardKind::Interstitial) && StepLoader(interstitial_, filled)) {
    if (filled) {
      ads.SetInterstitialLoaded(true);
    } else {
      ads.onInterstitialLoadFailed.Invoke(NO_FILL);
    }
  }
  // An unfilled rewarded load raises no event and just retries. The shared flag needs no reset,
  // since StepLoader writes it whenever it returns true.
  if (!ads.IsRewardedVideoAvailable() && !onScreen(CardKind::RewardedVideo) && StepLoader(rewarded_, filled) &&
      filled) {
    ads.SetRewardedVideoLoaded(true);
  }
}

void AdSimulation::StepBanner() {
  bool filled = false;
  if (!bannerPosition_ || bannerLoaded_ || !StepLoader(bannerLoad_, filled)) return;
  MediationAds& ads = MediationAds::Of(runtime_);
  if (!filled) {
    ads.onBannerLoadFailed.Invoke(NO_FILL);
    return;
  }
  // Set before the event, so a handler that requests a new banner can clear it again, and the
  // update below then works from the handler's outcome.
  bannerLoaded_ = true;
  ads.onBannerLoaded.Invoke();
  UpdateBannerOnScreen();
}

void AdSimulation::StepAppOpenLoads() {
  AppOpenAdNetwork& network = AppOpenAdNetwork::Of(runtime_);
  // A handler of onAdLoaded may ask for another unit: map nodes stay where they are.
  for (auto& [adUnit, loader] : appOpen_) {
    bool filled = false;
    // Stepping an Idle loader would start a load, and app-open units load only on request. After a
    // miss the unit keeps retrying without a new request.
    if (loader.state == Loader::State::Idle || !StepLoader(loader, filled) || !filled) continue;
    network.RaiseLoaded(adUnit);
  }
}

void AdSimulation::OnLoadRequested(const std::string& adUnit) {
  if (AppOpenAdNetwork::Of(runtime_).IsAppOpenAdReady(adUnit)) return;
  Loader& loader = appOpen_[adUnit];
  // A repeated request while the unit is loading or waiting to retry does not restart its clock.
  if (loader.state == Loader::State::Idle) loader = {Loader::State::Loading, Now() + settings_.latency};
}

// ---- Banner -------------------------------------------------------------------

void AdSimulation::OnBannerLoadRequested(BannerPosition position) {
  // During a running load only the position changes and the load goes on.
  bannerPosition_ = position;
  if (bannerLoaded_) {
    // A new banner replaces the loaded one.
    bannerLoaded_ = false;
    bannerLoad_ = {};
    UpdateBannerOnScreen();
  }
}

void AdSimulation::OnBannerShowRequested() {
  // Remembered even when no banner is loaded yet; the banner then appears as soon as its load
  // fills.
  bannerWanted_ = true;
  UpdateBannerOnScreen();
}

void AdSimulation::OnBannerHideRequested() {
  bannerWanted_ = false;
  UpdateBannerOnScreen();
}

void AdSimulation::UpdateBannerOnScreen() {
  const bool onScreen = bannerLoaded_ && bannerWanted_;
  // Acts only on a change, so repeated show or hide requests raise no second event. bannerLoaded_
  // is set only once a position is known, which makes the dereference below valid.
  if (onScreen == bannerOnScreen_) return;
  bannerOnScreen_ = onScreen;
  MediationAds& ads = MediationAds::Of(runtime_);
  if (onScreen) {
    banner_.Show(runtime_, *bannerPosition_);
    ads.Post([&ads] { ads.onBannerScreenPresented.Invoke(); });
  } else {
    banner_.Hide();
    ads.Post([&ads] { ads.onBannerScreenDismissed.Invoke(); });
  }
}

// ---- Shows --------------------------------------------------------------------

void AdSimulation::OnShowStarted(FullScreenAdKind kind, const std::string& placement) {
  MediationAds& ads = MediationAds::Of(runtime_);
  // Drawn before current_ is checked, so each request uses up one random number whatever its
  // outcome and a seed gives the same sequence.
  const bool fails = Draw() < settings_.failure;
  if (current_ || fails) {
    ads.Post([&ads, kind, placement] { ads.RaiseShowFailed(kind, placement); });
    return;
  }
  // Posted before the card starts: a card with no countdown ends, and posts its end, at once.
  if (kind == FullScreenAdKind::Interstitial) {
    ads.Post([&ads, placement] { ads.onInterstitialOpened.Invoke(placement); });
    ShowCard(CardKind::Interstitial, placement);
  } else {
    ads.Post([&ads, placement] { ads.onRewardedVideoStarted.Invoke(placement); });
    ShowCard(CardKind::RewardedVideo, placement);
  }
}

void AdSimulation::OnShowStarted(const std::string& adUnit) {
  if (current_) {
    AppOpenAdNetwork& network = AppOpenAdNetwork::Of(runtime_);
    // With another card up this ad is not shown, but its end is still reported, so the network is
    // not left waiting for it.
    network.Post([&network, adUnit] { network.RaiseHidden(adUnit); });
    return;
  }
  ShowCard(CardKind::AppOpen, adUnit);
}

void AdSimulation::ShowCard(CardKind kind, const std::string& name) {
  // Indexed by the value of CardKind, so the order here must match that enum.
  static constexpr const char* KIND_NAMES[] = {"Interstitial", "Rewarded video", "App-open ad"};
  const double seconds = kind == CardKind::Interstitial    ? settings_.interstitial
                         : kind == CardKind::RewardedVideo ? settings_.rewarded
                                                           : settings_.appopen;
  current_ = CardOnScreen{kind, name, Now(), seconds};
  const char* kindName = KIND_NAMES[static_cast<int>(kind)];
  // An app-open ad is known by its ad unit, an account setting that is never shown or logged.
  if (kind == CardKind::AppOpen) {
    Log::Info("Ad simulation: {} on screen for {} s", kindName, seconds);
    card_.Show(runtime_, kindName, "When the game opens");
  } else {
    Log::Info("Ad simulation: {} \"{}\" on screen for {} s", kindName, name, seconds);
    card_.Show(runtime_, kindName, name.empty() ? "No placement" : "Placement: " + name);
  }
  // A rewarded video can be closed from the start, at the price of the reward; the other kinds get
  // the button only after the countdown.
  card_.SetCloseButtonShown(kind == CardKind::RewardedVideo);
  Fingers::Of(runtime_).SetBlocked(true);
  // Fills in the countdown at once instead of leaving the last card's text until the next frame.
  // With a duration of 0 the countdown ends inside this call, and in timer mode the card closes
  // here too.
  StepCard();
}

// ---- The card on screen -------------------------------------------------------

void AdSimulation::StepCard() {
  if (!current_ || current_->countdownOver) return;
  // Shown at 100 for 5 s, at 102.4 there are 2.6 s left: the text rounds up to 3 and the bar
  // stands at 0.52.
  const double remaining = std::max(0.0, current_->duration - (Now() - current_->shownAt));
  if (remaining <= 0.0) {
    EndCountdown();
    return;
  }
  const char* what = current_->kind == CardKind::RewardedVideo ? "Reward in" : "Closes in";
  card_.SetCountdown(fmt::format("{} {}", what, static_cast<int>(std::ceil(remaining))),
                     current_->duration > 0.0 ? static_cast<float>(remaining / current_->duration) : 0.0f);
}

void AdSimulation::EndCountdown() {
  // Keeps StepCard from ending the same countdown again while the card waits for a click.
  current_->countdownOver = true;
  const bool rewarded = current_->kind == CardKind::RewardedVideo;
  card_.SetCountdown(rewarded ? "Reward granted" : "Ad over", 0.0f);
  // Must precede CloseCard, both to post the reward ahead of the close event and because closing
  // clears current_.
  if (rewarded && settings_.order == AdEventOrder::RewardFirst) PostReward(current_->name);
  if (settings_.close == AdCloseMode::Timer) {
    CloseCard();
  } else {
    card_.SetCloseButtonShown(true);
  }
}

void AdSimulation::CloseCard() {
  // Reached from the timer and from the button; whichever comes second finds no card.
  if (!current_) return;
  // Copied because current_ is cleared before the events are built, which frees the slot for the
  // next show.
  const CardOnScreen card = *current_;
  current_.reset();
  card_.Hide();
  Fingers::Of(runtime_).SetBlocked(false);
  if (card.kind == CardKind::AppOpen) {
    AppOpenAdNetwork& network = AppOpenAdNetwork::Of(runtime_);
    network.Post([&network, adUnit = card.name] { network.RaiseHidden(adUnit); });
    return;
  }
  MediationAds& ads = MediationAds::Of(runtime_);
  const FullScreenAdKind kind =
      card.kind == CardKind::Interstitial ? FullScreenAdKind::Interstitial : FullScreenAdKind::RewardedVideo;
  // A video closed early has countdownOver false and earns nothing. In the reward-first order the
  // reward was posted when the countdown ended.
  const bool rewardAfterClose =
      card.kind == CardKind::RewardedVideo && card.countdownOver && settings_.order == AdEventOrder::CloseFirst;
  ads.Post([this, &ads, kind, placement = card.name, rewardAfterClose] {
    ads.RaiseClosed(kind, placement);
    // Posted from inside the close event, so the reward is queued only after RaiseClosed has
    // returned.
    if (rewardAfterClose) PostReward(placement);
  });
}

void AdSimulation::PostReward(const std::string& placement) {
  MediationAds& ads = MediationAds::Of(runtime_);
  ads.Post([&ads, placement] { ads.onRewardedVideoRewarded.Invoke(placement, REWARD_NAME, REWARD_AMOUNT); });
}

// ---- The frame ------------------------------------------------------------------

void AdSimulation::Step(FrameStage /*stage*/) {
  if (!started_) return;
  // Interstitial, rewarded and banner loads wait for the publisher SDK; app-open loads and the
  // card run without it.
  if (PublisherSdk::Of(runtime_).IsInitialized()) {
    StepFullScreenLoads();
    StepBanner();
  }
  StepAppOpenLoads();
  StepCard();
}

}  // namespace engine
