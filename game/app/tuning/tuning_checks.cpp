// The load-time checks of each tuning group: what its readers rely on.

#include "game/app/tuning/board_vars.h"
#include "game/app/tuning/camera_vars.h"
#include "game/app/tuning/input_vars.h"
#include "game/app/tuning/level_vars.h"
#include "game/app/tuning/meta_vars.h"
#include "game/app/tuning/money_stack_vars.h"
#include "game/app/tuning/player_vars.h"
#include "game/app/tuning/tuning_check.h"
#include "game/app/tuning/upgrade_vars.h"

// The fallback is read from a temporary InputVars, so the initialiser in the header is the one
// place that sets the default.
void InputVars::Validate(TuningCheck& check) {
  check.Positive("input.touchToMove", touchToMove, InputVars{}.touchToMove);
}

void PlayerVars::Validate(TuningCheck& check) {
  // A default-built group supplies the fallbacks, which keeps them equal to the header
  // initialisers: a loaded speed of -3 goes back to 10.
  const PlayerVars defaults;
  check.Positive("player.speed", speed, defaults.speed);
  check.Positive("player.preStockPickSpeed", preStockPickSpeed, defaults.preStockPickSpeed);
  check.Positive("player.boardSpeed", boardSpeed, defaults.boardSpeed);
  check.Positive("player.crashSpeed", crashSpeed, defaults.crashSpeed);
  check.Positive("player.goalSlideSpeed", goalSlideSpeed, defaults.goalSlideSpeed);
  check.Positive("player.islandJumpSpeed", islandJumpSpeed, defaults.islandJumpSpeed);
  // Unlike the speeds, the two sideways limits may be 0; only a negative or NaN value is replaced.
  check.NotNegative("player.maxX", maxX, defaults.maxX);
  check.NotNegative("player.islandJumpMaxX", islandJumpMaxX, defaults.islandJumpMaxX);
  // Money is lost once per timePrRedLoss on a red floor: 0 would drain it every frame.
  check.Positive("player.timePrRedLoss", timePrRedLoss, defaults.timePrRedLoss);
  check.Positive("player.upgradeDuration", upgradeDuration, defaults.upgradeDuration);
  // 0 is accepted here, while upgradeDuration above has to be greater than 0.
  check.NotNegative("player.reviveInvincibleDuration", reviveInvincibleDuration, defaults.reviveInvincibleDuration);
  // Curves have no default to go back to, so an empty one adds to the fault count and stays empty.
  check.HasKeys("player.xMoveToRotation", xMoveToRotation);
  check.HasKeys("player.upgradeRotation", upgradeRotation);
  check.HasKeys("player.crashJump", crashJump);
  check.HasKeys("player.jumpPadJump", jumpPadJump);
  check.HasKeys("player.islandJump", islandJump);
}

void MoneyStackVars::Validate(TuningCheck& check) {
  check.HasKeys("moneyStack.indexToValue", indexToValue);
  check.HasKeys("moneyStack.diffToStackSpeed", diffToStackSpeed);
}

// Reports an empty list or a missing entry but leaves the list alone, so LevelWinAt still has to
// cope with both.
void LevelVars::Validate(TuningCheck& check) { check.Templates("level.levelWins", levelWins); }

// Maps any index onto the list; an entry without a template is handed back as it is.
engine::Ref<engine::SceneObject> LevelVars::LevelWinAt(int index) const {
  // Must come before the remainder below, which would divide by zero for an empty list.
  if (levelWins.empty()) return {};
  const int count = static_cast<int>(levelWins.size());
  // The C++ remainder takes the sign of the dividend, so one step is not enough for negative
  // indices. With 3 entries, -1 % 3 is -1, adding 3 gives 2, and the last remainder keeps 2, the
  // final entry. Index 4 gives 1, then 4, then 1.
  const int wrapped = ((index % count) + count) % count;
  return levelWins[static_cast<std::size_t>(wrapped)];
}

void BoardVars::Validate(TuningCheck& check) {
  const BoardVars defaults;
  // A graph needs two points to have a step between them.
  check.AtLeast("board.pointCount", pointCount, 2, defaults.pointCount);
  check.Positive("board.graphLengthX", graphLengthX, defaults.graphLengthX);
  // An int, so a minimum of 1 rules out 0 as well as negative values.
  check.AtLeast("board.percentPerUnitY", percentPerUnitY, 1, defaults.percentPerUnitY);
  check.HasKeys("board.levelToGraphDuration", levelToGraphDuration);
}

void CameraVars::Validate(TuningCheck& check) {
  check.HasKeys("camera.stackHeightToFollowMix", stackHeightToFollowMix);
  check.HasKeys("camera.stackCountToFollowOffset", stackCountToFollowOffset);
}

// This group has curves only, so a fault here raises the count but changes no value.
void UpgradeVars::Validate(TuningCheck& check) {
  check.HasKeys("upgrades.upgradeToPrice", upgradeToPrice);
  check.HasKeys("upgrades.upgradesToIdlePrHour", upgradesToIdlePrHour);
  check.HasKeys("upgrades.upgradesToStartMoney", upgradesToStartMoney);
}

void MetaVars::Validate(TuningCheck& check) {
  // 0 is a valid limit; -1 would go back to 3.
  check.AtLeast("metaVars.maxRvCountOnMetaScreen", maxRvCountOnMetaScreen, 0, MetaVars{}.maxRvCountOnMetaScreen);
}
