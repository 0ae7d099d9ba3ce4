#pragma once
// GameServices: the outside-service facades and the scene's touch input, for
// the pieces that use them (the gates, the panels, the ads, the runner). One per
// runtime (GameServices::Of): the component that owns them (Main) provides
// itself at start-up; read through a Ref, so with no provider, or once it is
// gone, a piece shows no ads, reports nothing and leaves the touch input alone.

#include "engine/core/ref.h"
#include "engine/input/touch_input.h"
#include "engine/scene/component.h"
#include "engine/scene/runtime.h"
#include "game/framework/ads/pelko_ads.h"
#include "game/framework/ads/pelko_analytics.h"
#include "game/framework/ads/rewarded_video_service.h"

/// What a provider of the game's services answers; any of them may be none.
class GameFacades {
 public:
  virtual engine::TouchInput* TouchInput() const = 0;
  virtual PelkoBase::PelkoAds* PelkoAds() const = 0;
  virtual PelkoBase::PelkoAnalytics* PelkoAnalytics() const = 0;
  /// The UI kit's rewarded-video service; providers without one keep this default.
  virtual PelkoBase::RewardedVideoService* RewardedVideoService() const { return nullptr; }

 protected:
  ~GameFacades() = default;
};

class GameServices final : public engine::RuntimeService {
 public:
  explicit GameServices(engine::Runtime&) {}
  static GameServices& Of(engine::Runtime& runtime) { return runtime.Service<GameServices>(); }

  template <class T>
  requires std::derived_from<T, engine::Component> && std::derived_from<T, GameFacades>
  void Provide(T& owner) {
    provider = engine::Ref<engine::Component>(&owner);
    facades = &owner;
  }

  engine::TouchInput* TouchInput() const { return provider ? facades->TouchInput() : nullptr; }
  PelkoBase::PelkoAds* Ads() const { return provider ? facades->PelkoAds() : nullptr; }
  PelkoBase::PelkoAnalytics* Analytics() const { return provider ? facades->PelkoAnalytics() : nullptr; }
  PelkoBase::RewardedVideoService* RewardedVideos() const {
    return provider ? facades->RewardedVideoService() : nullptr;
  }

 private:
  engine::Ref<engine::Component> provider;  // reads as none once the owner is destroyed
  const GameFacades* facades = nullptr;     // the same object, valid while provider is
};
