#pragma once
// GameDoneMultiplyBasic: the plain claim game: a watched video doubles the
// earnings.

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/screens/end_flow/multipliers/game_done_multiply_base.h"

class GameDoneMultiplyBasic final : public GameDoneMultiplyBase {
 public:
  static constexpr int FACTOR = 2;

  static void Describe(engine::TypeBuilder<GameDoneMultiplyBasic>& t);

  std::string GetRvId() const override { return "Multiply_Button"; }
  /// The claim button is shown, and can be pressed exactly when a video is ready.
  void Init() override;
  void Awake() override;

  void OnClaimClicked();

  engine::Ref<engine::Button> claimBtn;

 private:
  void RewardSuccess() override { SetValue(FACTOR); }
};
