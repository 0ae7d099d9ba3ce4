#pragma once
// GameOverPanel: shown after the runner died. When a rewarded video is ready
// it offers the revive ("REVIVE" behind the "Revive" video, or "NO THANKS");
// otherwise, and when the revive video fails, it turns to its game-over view,
// reports the level failed and offers "RETRY", which raises OnRetryClicked.
// The revive answers and the failed level go out as run events.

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

  void OnReviveClicked();
  void OnNoThanksClicked();
  void OnRetryButton();
  bool InGameOverView() const { return gameOverView; }

  engine::Ref<engine::SceneObject> reviveView;        // "REVIVE" and "NO THANKS"
  engine::Ref<engine::SceneObject> gameOverViewRoot;  // "RETRY"
  engine::Ref<engine::Button> reviveButton;
  engine::Ref<engine::Button> noThanksButton;
  engine::Ref<engine::Button> retryButton;
  engine::Event<> OnRetryClicked;

 private:
  void ShowReviveView();
  void ShowGameOverView();
  void OnReviveVideoDone();
  void OnReviveVideoFailed();

  bool gameOverView = false;
  bool choiceMade = false;
};
