/*
 * Turns a press into one rewarded video and its outcome into an event. Update copies
 * IsInteractable onto the optional button, Press starts the video, and Rewarded or Failed ends it.
 * The showing flag ties them together, blocking presses until a callback clears it.
 */
#include "game/framework/ads/rewarded_video_button.h"

#include "game/framework/services/game_services.h"

namespace PelkoBase {

void RewardedVideoButton::Describe(engine::TypeBuilder<RewardedVideoButton>& t) {
  t.Field<&RewardedVideoButton::placement>("placement");
  t.Field<&RewardedVideoButton::button>("button");
  t.Field<&RewardedVideoButton::onRewarded>("onRewarded");
  t.Field<&RewardedVideoButton::onFailed>("onFailed");
  t.Method<&RewardedVideoButton::Press>("Press");
}

void RewardedVideoButton::Awake() {
  if (button) button->onClick.AddListener(engine::Listener<>::Bind(this, &RewardedVideoButton::Press));
}

void RewardedVideoButton::Update() {
  if (button) button->SetInteractable(IsInteractable());
}

bool RewardedVideoButton::IsInteractable() const {
  if (!IsActiveAndEnabled() || showing) return false;
  PelkoAds* ads = GameServices::Of(GetRuntime()).Ads();
  return ads && ads->IsRewardedVideoReady();
}

void RewardedVideoButton::Press() {
  if (showing || !IsActiveAndEnabled()) return;
  // Passing this test also proves Ads() non-null, so the call below uses it unchecked.
  if (!IsInteractable()) {
    onFailed.Invoke();
    return;
  }
  // Set before the call, so a callback that runs inside ShowRewardVideo still has the last word on
  // the flag.
  showing = true;
  engine::Ref<RewardedVideoButton> self(this);
  GameServices::Of(GetRuntime())
      .Ads()
      ->ShowRewardVideo(
          placement,
          [self] {
            if (self) self.Get()->Rewarded();
          },
          [self] {
            if (self) self.Get()->Failed();
          });
}

void RewardedVideoButton::Rewarded() {
  // Cleared first, so a listener may call Press again at once.
  showing = false;
  onRewarded.Invoke();
}

void RewardedVideoButton::Failed() {
  showing = false;
  onFailed.Invoke();
}

}  // namespace PelkoBase
