#pragma once
// GameDoneCollectibles: the collectible step of the end-of-level flow. The bar
// fills from the level before to the level just played (CollectibleProgress);
// a full bar unlocks the display of the pair being unlocked and offers it
// behind the rewarded video "Collectible" ("NO THANKS" skips it), a bar not
// full yet offers "CONTINUE". The flow waits until IsDone.
//
// Each answer counts once: claiming switches off claim and no-thanks until the
// video ends, so a second answer cannot skip (or unlock) another pair.

#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class GameDoneCollectibles final : public engine::Component {
 public:
  static constexpr const char* RV_PLACEMENT = "Collectible";
  static constexpr float BEFORE_FILL = 0.2f;
  static constexpr float FILL = 0.3f;
  /// The pause after a fill that leaves the bar short of full.
  static constexpr float AFTER_PARTIAL_FILL = 0.1f;

  static void Describe(engine::TypeBuilder<GameDoneCollectibles>& t);

  void Awake() override;

  /// Starts the step for the saved game's CurrentLevel and UnlockingIndex.
  void RunFlow();
  bool IsDone() const { return isDone; }
  void SetDone() { isDone = true; }

  void OnClaimClicked();
  /// The pair is skipped (it stays discovered); a failed claim video does the same.
  void OnNothanksClicked();
  void OnContinueClicked() { isDone = true; }

  engine::Ref<engine::Text> fillPercent;
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::Button> claimBtn;
  engine::Ref<engine::Button> nothanksBtn;
  engine::Ref<engine::Button> continueBtn;
  /// The display of pair k at position k - 1.
  std::vector<engine::Ref<engine::Animator>> collectibles;

 private:
  void SetLabel(float value);
  void OnFilled(float end, int unlocking);
  void ClaimSuccess();

  bool isDone = false;
  engine::TweenHandle fillSequence;
};
