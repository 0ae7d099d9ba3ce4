#pragma once
// GetGiftScreen: the gift box inside the end-of-level panel, opened behind a
// rewarded video ("OpenGift"). The end-of-level flow shows it when CanBeShown
// and a video is ready, and waits until it closes: by "no thanks", by taking a
// money reward, or by continuing after an item.

#include "engine/core/ref.h"
#include "engine/scene/authored_event.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/screens/gifts/gift_screen.h"

class GetGiftScreen final : public GiftScreen {
 public:
  static void Describe(engine::TypeBuilder<GetGiftScreen>& t);

  GetGiftScreen() { rvPlacement = "OpenGift"; }

  void Awake() override;
  void OnEnable() override;

  /// The level just played is one the gift is offered at (gift_schedule.h).
  bool CanBeShown() const;

  void OnOpenGiftClicked();
  void OnOpenGiftRewarded();
  void OnGetClicked();
  void OnNoThanksClicked() { Close(); }

  engine::Ref<engine::SceneObject> giftRoot;
  int firstLevel = 3;
  /// Levels between two offers; at least 1 (0 is reported when the template loads).
  int occurence = 5;
  /// Raised when the open video's reward is earned.
  engine::AuthoredEvent onGiftRewarded;

 protected:
  void OnOpenVideoWatched() override { OnOpenGiftRewarded(); }
  engine::SceneObject* GiftHolder() const override { return giftRoot.Get(); }
};
