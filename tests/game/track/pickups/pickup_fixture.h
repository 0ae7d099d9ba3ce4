#pragma once
// What the pickup tests share: a player that records the money it is given,
// an ads facade whose rewarded video the test readies and finishes, and the
// component that provides that facade to the runtime.

#include <string>
#include <utility>
#include <vector>

#include "engine/input/finger.h"
#include "engine/scene/runtime.h"
#include "game/framework/ads/pelko_ads.h"
#include "game/framework/services/game_services.h"
#include "game/run/players/player_base.h"

namespace pickups_test {

inline constexpr float FRAME = 1.0f / 60.0f;

class RecordingPlayer final : public PlayerBase {
 public:
  void OnFingerDown(const engine::Finger&) override {}
  void OnFingerUpdate(const engine::Finger&) override {}
  void OnFingerUp(const engine::Finger&) override {}
  void PickedUpMoney(int amount, UpdateMethod method) override { given.emplace_back(amount, method); }

  std::vector<std::pair<int, UpdateMethod>> given;
};

/// A rewarded video that is ready when the test says so and ends when the test finishes it.
class VideoAds final : public PelkoBase::PelkoAds {
 public:
  void ShowBanner(const std::string&) override {}
  void HideBanner() override {}
  void ShowInterstitial(const std::string&, Callback done) override {
    if (done) done();
  }
  bool CanShowInterstitial() override { return false; }
  bool IsRewardedVideoReady() override { return ready; }
  void SuggestRewardedVideo(const std::string& placement) override { suggested.push_back(placement); }
  void ShowRewardVideo(const std::string& placement, Callback success, Callback failure) override {
    shown.push_back(placement);
    onSuccess = std::move(success);
    onFailure = std::move(failure);
  }
  /// Ends the video shown last: the reward is earned or not.
  void Finish(bool earned) {
    Callback callback = earned ? std::move(onSuccess) : std::move(onFailure);
    onSuccess = {};
    onFailure = {};
    if (callback) callback();
  }

  bool ready = true;
  std::vector<std::string> suggested;
  std::vector<std::string> shown;
  Callback onSuccess;
  Callback onFailure;
};

class AdsProvider final : public engine::Component, public GameFacades {
 public:
  engine::TouchInput* TouchInput() const override { return nullptr; }
  PelkoBase::PelkoAds* PelkoAds() const override { return ads; }
  PelkoBase::PelkoAnalytics* PelkoAnalytics() const override { return nullptr; }

  PelkoBase::PelkoAds* ads = nullptr;
};

/// Makes `ads` the runtime's ads facade for as long as the runtime lives.
inline void ProvideAds(engine::Runtime& runtime, PelkoBase::PelkoAds& ads) {
  AdsProvider& provider = runtime.CreateObject("Services").AddComponent<AdsProvider>();
  provider.ads = &ads;
  GameServices::Of(runtime).Provide(provider);
}

}  // namespace pickups_test
