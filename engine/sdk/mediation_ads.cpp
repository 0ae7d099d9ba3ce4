/*
 * Turns the game's show calls into state changes and driver notices, and the driver's end reports
 * into events. A show spends the load flag and sets showing_; LeaveScreen clears it when the
 * driver calls RaiseClosed or RaiseShowFailed, and until then a further full-screen show of either
 * kind is refused. Refusals go through Post instead and touch neither showing_ nor the recorded
 * end time.
 */
#include "engine/sdk/mediation_ads.h"

#include <utility>

#include "engine/device/main_thread_queue.h"

namespace engine {

void MediationAds::LoadBanner(BannerPosition position, const glm::vec4& /*background*/) {
  if (driver_) driver_->OnBannerLoadRequested(position);
}

void MediationAds::ShowBanner() {
  if (driver_) driver_->OnBannerShowRequested();
}

void MediationAds::HideBanner() {
  if (driver_) driver_->OnBannerHideRequested();
}

void MediationAds::ShowInterstitial(const std::string& placement) {
  if (!interstitialLoaded_ || showing_) {
    FailShow(FullScreenAdKind::Interstitial, placement);
    return;
  }
  interstitialLoaded_ = false;
  showing_ = true;
  if (driver_) driver_->OnShowStarted(FullScreenAdKind::Interstitial, placement);
}

void MediationAds::ShowRewardedVideo(const std::string& placement) {
  if (!rewardedLoaded_ || showing_) {
    FailShow(FullScreenAdKind::RewardedVideo, placement);
    return;
  }
  // Uses the setter so that listeners hear the change. They run inside this call, before showing_
  // turns true.
  SetRewardedVideoLoaded(false);
  showing_ = true;
  if (driver_) driver_->OnShowStarted(FullScreenAdKind::RewardedVideo, placement);
}

void MediationAds::SetRewardedVideoLoaded(bool loaded) {
  if (rewardedLoaded_ == loaded) return;
  rewardedLoaded_ = loaded;
  onRewardedVideoAvailabilityChanged.Invoke(loaded);
}

void MediationAds::RaiseClosed(FullScreenAdKind kind, const std::string& placement) {
  // Comes before the event, so a closed handler already finds showing_ false and this ad's end in
  // LastFullScreenAdEnd().
  LeaveScreen();
  if (kind == FullScreenAdKind::Interstitial) {
    onInterstitialClosed.Invoke(placement);
  } else {
    onRewardedVideoClosed.Invoke(placement);
  }
}

void MediationAds::RaiseShowFailed(FullScreenAdKind kind, const std::string& placement) {
  LeaveScreen();
  if (kind == FullScreenAdKind::Interstitial) {
    onInterstitialShowFailed.Invoke(placement);
  } else {
    onRewardedVideoShowFailed.Invoke(placement);
  }
}

void MediationAds::LeaveScreen() {
  showing_ = false;
  lastEnd_ = runtime_.GetClock().RealTime();
}

void MediationAds::Post(std::function<void()> call) { MainThreadQueue::Of(runtime_).Post(std::move(call)); }

// The lambda copies placement, because the caller's string may be gone when the posted call runs.
void MediationAds::FailShow(FullScreenAdKind kind, const std::string& placement) {
  // A refused show leaves the ad on screen, if any, where it is.
  Post([this, kind, placement] {
    if (kind == FullScreenAdKind::Interstitial) {
      onInterstitialShowFailed.Invoke(placement);
    } else {
      onRewardedVideoShowFailed.Invoke(placement);
    }
  });
}

}  // namespace engine
