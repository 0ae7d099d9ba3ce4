#pragma once
// SaveRules: the tuning the saved game's rules read (upgrade curves and the
// number of finish tracks). The app fills it from the tuning variables.

#include "engine/assets/animation_curve.h"

struct SaveRules {
  /// Price of the next upgrade by the number already bought.
  engine::AnimationCurve upgradeToPrice;
  /// The runner's start money by start-money upgrades bought.
  engine::AnimationCurve upgradesToStartMoney;
  /// Idle earnings per hour by idle-earnings upgrades bought.
  engine::AnimationCurve upgradesToIdlePrHour;
  /// How many finish tracks the win-vehicle rotation cycles through.
  int finishTrackCount = 1;
};
