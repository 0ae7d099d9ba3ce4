#pragma once
// HandAnsweredAds: ads whose rewarded video is ready when the test says so and
// ends when the test answers it; interstitials are never available (one asked
// for is done at once). The test raises the video's availability changes.

#include <string>
#include <utility>
#include <vector>

#include "game/framework/ads/pelko_ads.h"

namespace game_test {

class HandAnsweredAds final : public PelkoBase::PelkoAds {
 public:
  void ShowBanner(const std::string&) override {}
  void HideBanner() override {}
  void ShowInterstitial(const std::string&, Callback done) override {
    if (done) done();
  }
  bool CanShowInterstitial() override { return false; }
  bool IsRewardedVideoReady() override { return rewardedReady; }
  void SuggestRewardedVideo(const std::string& placement) override { suggested.push_back(placement); }
  void ShowRewardVideo(const std::string& placement, Callback success, Callback fail) override {
    shown.push_back(placement);
    onSuccess = std::move(success);
    onFail = std::move(fail);
  }
  /// Ends the video shown last: watched (the reward is earned) or not.
  void Answer(bool watched) {
    Callback answer = watched ? std::move(onSuccess) : std::move(onFail);
    onSuccess = nullptr;
    onFail = nullptr;
    if (answer) answer();
  }

  /// Raises RewardVideoAvailabilityChanged, as the SDK does when a video loads or goes.
  void RaiseAvailability(bool available) { TriggerRewardVideoAvailable(available); }

  bool rewardedReady = true;
  std::vector<std::string> suggested;
  std::vector<std::string> shown;

 private:
  Callback onSuccess;
  Callback onFail;
};

}  // namespace game_test
