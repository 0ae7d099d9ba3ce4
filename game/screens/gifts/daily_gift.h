#pragma once
// DailyGift: the content of the daily panel. The box opens for free when the
// remote daily-bonus setting is 2 or more, behind a rewarded video at 1; "no
// thanks", taking a money reward, and continuing after an item all return to
// the home panel, which ends the run mode's wait on the daily panel.

#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "game/screens/gifts/gift_screen.h"

class DailyGift final : public GiftScreen {
 public:
  static void Describe(engine::TypeBuilder<DailyGift>& t);

  void Awake() override;
  void OnEnable() override;

  void OnFreeOpenClicked();
  void OnRvOpenClicked();
  void OnOpenGiftRewarded();
  void OnGetClicked();
  void OnContinueClicked();
  void OnNoThanksClicked();

  engine::Ref<engine::Button> freeOpenBtn;

 protected:
  void OnOpenVideoWatched() override { OnOpenGiftRewarded(); }
  engine::SceneObject* GiftHolder() const override { return giftAnimator ? &giftAnimator->Owner() : nullptr; }

 private:
  void CloseToHome();
};
