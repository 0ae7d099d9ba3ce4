#pragma once
// Variables: the tuning root asset ("Tuning/Variables"). Code reads its groups
// and never writes them. The groups are checked when the asset has loaded:
// each fault is an error line naming the file and the field, and numbers out
// of bounds go back to the group's defaults.

#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "game/app/tuning/board_vars.h"
#include "game/app/tuning/bonus_vars.h"
#include "game/app/tuning/camera_vars.h"
#include "game/app/tuning/input_vars.h"
#include "game/app/tuning/level_vars.h"
#include "game/app/tuning/meta_vars.h"
#include "game/app/tuning/money_bag_vars.h"
#include "game/app/tuning/money_stack_vars.h"
#include "game/app/tuning/player_vars.h"
#include "game/app/tuning/upgrade_vars.h"

class Variables final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<Variables>& t) {
    t.Field<&Variables::input>("input");
    t.Field<&Variables::player>("player");
    t.Field<&Variables::moneyStack>("moneyStack");
    t.Field<&Variables::moneyBag>("moneyBag");
    t.Field<&Variables::level>("level");
    t.Field<&Variables::board>("board");
    t.Field<&Variables::camera>("camera");
    t.Field<&Variables::upgrades>("upgrades");
    t.Field<&Variables::bonus>("bonus");
    t.Field<&Variables::metaVars>("metaVars");
  }

  void OnLoaded() override;

  /// Checks every group (file names the asset in error lines); returns the number of faults.
  int Validate(const std::string& file);

  InputVars input;
  PlayerVars player;
  MoneyStackVars moneyStack;
  MoneyBagVars moneyBag;
  LevelVars level;
  BoardVars board;
  CameraVars camera;
  UpgradeVars upgrades;
  BonusVars bonus;
  MetaVars metaVars;
};
