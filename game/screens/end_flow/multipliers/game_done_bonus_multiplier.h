#pragma once
// GameDoneBonusMultiplier: the tap-timing choice at the goal of a bonus level.
// It drives the bonus goal's phases: Start (stored at Show) -> Overview (one
// frame later) -> TapTime (the goal, after its overview: the needle swings) ->
// Walk (0.8 s after the tap, with the chosen finish path) -> End (the bonus
// runner at the end of its path: Done 0.4 s later).
//
// The tap takes the first active label, side labels first: its number is the
// factor (1 without a label; never below 1). A side label sends the runner to
// the side the needle leans to (path 0 for a positive short angle, 2 for zero or
// below); anything else sends it forward (path 1).

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/core/scoped_connection.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/app/main/game_values.h"
#include "game/framework/core/value_assets.h"

namespace engine {
class SceneObject;
}

class GameDoneBonusMultiplier final : public engine::Component {
 public:
  static constexpr int LEFT_PATH = 0;
  static constexpr int FORWARD_PATH = 1;
  static constexpr int RIGHT_PATH = 2;
  static constexpr float WALK_DELAY = 0.8f;
  static constexpr float DONE_DELAY = 0.4f;

  static void Describe(engine::TypeBuilder<GameDoneBonusMultiplier>& t);

  void Awake() override;
  void Show();
  void Hide();
  void OnTapTimingClicked();

  bool Done() const { return done; }
  bool HasValue() const { return hasValue; }
  /// At least 1.
  int Value() const { return value; }

  engine::Ref<engine::Animator> tapTiming;
  engine::Ref<engine::Button> choiceButton;
  engine::Ref<engine::SceneObject> needleRotation;
  std::shared_ptr<BonusGoalProgressValue> bonusGoalProgress;
  std::shared_ptr<PelkoBase::IntValue> bonusGoalTapResult;
  std::vector<engine::Ref<engine::Text>> sideMulitpliers;
  std::vector<engine::Ref<engine::Text>> forwardMultipliers;

 private:
  void OnProgressChanged(BonusGoalProgress progress);
  void ShowTapTiming(bool shown);
  engine::Routine PublishOverview();
  engine::Routine Walk(int path);
  engine::Routine Finish();

  engine::ScopedConnection progressChanged;
  bool done = false;
  bool hasValue = false;
  int value = 1;
};
