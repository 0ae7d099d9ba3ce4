#pragma once
// AdBannerView: the ad simulation's banner, a strip labelled "Test banner"
// across the whole width at the top or bottom of the screen, BANNER_HEIGHT
// units high on the 1080 x 1920 reference canvas (the room the game leaves
// for it). Built in code on first show, on a canvas root that survives scene
// loads, drawn above the game and below the test ad card.

#include "engine/core/ref.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/mediation_ads.h"

namespace engine {

class AdBannerView {
 public:
  static constexpr float BANNER_HEIGHT = 175.0f;

  void Show(Runtime& runtime, BannerPosition position);
  void Hide();
  bool IsShown() const;

  /// The strip, for tests.
  SceneObject* Strip() const { return strip_.Get(); }

 private:
  void Build(Runtime& runtime);

  Ref<SceneObject> root_;
  Ref<SceneObject> strip_;
  Ref<SceneObject> edge_;
};

}  // namespace engine
