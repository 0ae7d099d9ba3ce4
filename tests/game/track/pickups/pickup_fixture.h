#pragma once
// What the pickup tests share: a player that records the money it is given and
// the component that provides an ads facade to the runtime.

#include <string>
#include <utility>
#include <vector>

#include "engine/input/finger.h"
#include "engine/scene/runtime.h"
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
