#pragma once
// GameDoneMultiplyTapTime: a marker runs along a bar of zones; the claim button
// stops it, and a watched video pays the factor of the zone it stopped on (the
// first active BonusMultiplyValue on the game's object or below), 5 when no
// zone is active.

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/screens/end_flow/multipliers/game_done_multiply_base.h"

class GameDoneMultiplyTapTime final : public GameDoneMultiplyBase {
 public:
  static constexpr int FACTOR_WITHOUT_ZONE = 5;

  static void Describe(engine::TypeBuilder<GameDoneMultiplyTapTime>& t);

  std::string GetRvId() const override { return "Multiply_TapTime"; }
  /// The claim button is shown, and can be pressed exactly when a video is ready; the marker moves.
  void Init() override;
  void Awake() override;

  /// Stops the marker where it is, plays the video and hides the block's no-thanks button.
  void OnClaimClicked();

  engine::Ref<engine::Button> claimBtn;

 private:
  void RewardSuccess() override;

  engine::Ref<engine::Animator> animator;  // the game's own, taken at creation
};
