#pragma once
// GameOverPanel: shown after the runner died. When a rewarded video is ready it
// offers the revive behind the "Revive" video with a heart countdown; otherwise,
// and when the countdown runs out or the video fails, it turns to its game-over
// view, reports the level failed and offers "RETRY", which raises OnRetryClicked.
// What the run mode does about it goes out as run events.
//
// Each answer counts once: a pressed button is switched off at once, and
// declining freezes the countdown, so a level fails with one failure report
// and one new level load.

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "game/framework/ui/base_panel.h"

class GameOverPanel final : public PelkoBase::BasePanel {
 public:
  static constexpr const char* REVIVE_PLACEMENT = "Revive";

  static void Describe(engine::TypeBuilder<GameOverPanel>& t);

  void Awake() override;
  void Show() override;
  /// Also enables the countdown again, so the next showing plays it from its start.
  void Hide() override;

  void OnReviveClicked();
  /// The revive view's continue button: the revive is declined.
  void OnReviveContinueClicked();
  /// The countdown ran out (its clip's last event, through ReviveHeartAnimator).
  void ReviveAnimDone();
  void RewardVideoSuccess();
  void RewardVideoFail();
  void OnRetryButton();
  bool InGameOverView() const { return gameOverView; }

  engine::Ref<engine::SceneObject> revive;    // revive button, continue button, heart countdown
  engine::Ref<engine::SceneObject> gameOver;  // the retry button
  engine::Ref<engine::Animator> reviveAnimator;
  engine::Ref<engine::Button> reviveButton;
  engine::Ref<engine::Button> noThanksButton;
  engine::Ref<engine::Button> retryButton;
  engine::Event<> OnRetryClicked;

 private:
  void ShowViews(bool offerRevive);
  void TurnToGameOver();

  bool gameOverView = false;
};
