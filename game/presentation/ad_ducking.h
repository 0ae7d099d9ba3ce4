#pragma once
// AdDucking: lowers every sound and the music while a full-screen ad is up (an
// interstitial, a rewarded video, an app-open ad) and brings them back when it
// has gone, smoothly both ways, over real time (the game's time stands still
// under an ad). It asks the ad services each frame whether one is on screen,
// so an ad that ends by failing, or one the game's facades never hear of,
// brings the sound back all the same.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class AdDucking final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AdDucking>& t);

  float level = 0.2f;     // the sound level under an ad (0..1)
  float seconds = 0.35f;  // real seconds down and back up

  void Update() override;
  void OnDestroy() override;

 private:
  bool AdOnScreen() const;

  bool ducked = false;
};
