#pragma once
// ShowRewardedVideoFor: plays a rewarded video for a screen and calls one of the
// screen's methods with the outcome, unless the screen is gone by then. With no
// ads facade the video counts as failed.

#include <string>

#include "engine/core/ref.h"
#include "game/framework/services/game_services.h"

template <class T>
void ShowRewardedVideoFor(T& screen, const std::string& placement, void (T::*success)(), void (T::*fail)()) {
  PelkoBase::PelkoAds* ads = GameServices::Of(screen.GetRuntime()).Ads();
  if (!ads) {
    (screen.*fail)();
    return;
  }
  engine::Ref<T> self(&screen);
  ads->ShowRewardVideo(
      placement,
      [self, success] {
        if (self) (self.Get()->*success)();
      },
      [self, fail] {
        if (self) (self.Get()->*fail)();
      });
}

/// The ads facade says a rewarded video is ready; false without one.
inline bool RewardedVideoReady(engine::Runtime& runtime) {
  PelkoBase::PelkoAds* ads = GameServices::Of(runtime).Ads();
  return ads && ads->IsRewardedVideoReady();
}
