#pragma once

#include "engine/assets/animation_curve.h"
#include "engine/scene/reflection.h"
#include "game/app/save/upgrade_type.h"

class TuningCheck;

struct UpgradeVars {
  using UpgradeType = ::UpgradeType;  // IDLE_EARNINGS 0, START_MONEY 1

  static void Describe(engine::TypeBuilder<UpgradeVars>& t) {
    t.Field<&UpgradeVars::upgradeToPrice>("upgradeToPrice");
    t.Field<&UpgradeVars::upgradesToIdlePrHour>("upgradesToIdlePrHour");
    t.Field<&UpgradeVars::upgradesToStartMoney>("upgradesToStartMoney");
  }
  void Validate(TuningCheck& check);

  engine::AnimationCurve upgradeToPrice;        // upgrades of a type bought -> price of the next
  engine::AnimationCurve upgradesToIdlePrHour;  // idle-earnings upgrades -> earnings per hour
  engine::AnimationCurve upgradesToStartMoney;  // start-money upgrades -> money a run starts with
};
