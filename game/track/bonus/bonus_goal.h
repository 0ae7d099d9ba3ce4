#pragma once
// BonusGoal: the goal of a bonus level. When the goal progress turns Overview
// it shows the overview shot for 2.4 s, hands over to the bonus-goal camera,
// and 0.6 s later moves the progress on to TapTime. Its finish paths are the
// walks the tap result chooses from.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/app/main/game_values.h"
#include "game/track/bonus/bonus_level_win.h"

class BonusGoal final : public engine::Component {
 public:
  static constexpr float OVERVIEW_SECONDS = 2.4f;
  static constexpr float HANDOVER_SECONDS = 0.6f;

  static void Describe(engine::TypeBuilder<BonusGoal>& t);

  void Awake() override;

  /// Starts the overview for Overview; every other step is ignored.
  void OnProgressChanged(BonusGoalProgress progress);

  const std::vector<engine::Ref<BonusLevelWin>>& BonusLevelWins() const { return bonusLevelWins; }

  std::shared_ptr<BonusGoalProgressValue> bonusGoalProgress;
  engine::Ref<engine::SceneObject> overviewCam;  // inactive until used
  std::vector<engine::Ref<BonusLevelWin>> bonusLevelWins;

 private:
  engine::Routine Overview();

  engine::ScopedConnection progressChanged;
};
