#pragma once
// RewardedVideoButton: the UI kit's rewarded-video button. Pressed (Press, or a
// click of its button), it plays a rewarded video for its placement and raises
// onRewarded when the video was watched, onFailed when it was not (no video
// ready, no ads, a failed or skipped video). Exactly one of the two follows a
// press; a press while its video runs is ignored.
//
// Its button can be pressed exactly when the component is enabled on an active
// object, a video is ready and none of its own is running. The button is optional: an in-world
// marker presses it through Press.

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/authored_event.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"

namespace PelkoBase {

class RewardedVideoButton final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RewardedVideoButton>& t);

  void Awake() override;
  void Update() override;

  /// Active and enabled, a video ready and none of its own running.
  bool IsInteractable() const;
  /// Plays the video when interactable; otherwise raises onFailed (when active and enabled).
  void Press();

  std::string placement;
  engine::Ref<engine::Button> button;
  engine::AuthoredEvent onRewarded;
  engine::AuthoredEvent onFailed;

 private:
  void Rewarded();
  void Failed();

  bool showing = false;
};

}  // namespace PelkoBase
