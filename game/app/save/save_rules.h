#pragma once
// SaveRules: the tuning the saved game's rules read (upgrade curves, the
// number of finish tracks and the skin gallery's lists). The app fills it from
// the tuning variables.

#include <memory>

#include "engine/assets/animation_curve.h"
#include "game/meta/kit/unlockable_type.h"

struct SaveRules {
  /// Price of the next upgrade by the number already bought.
  engine::AnimationCurve upgradeToPrice;
  /// The runner's start money by start-money upgrades bought.
  engine::AnimationCurve upgradesToStartMoney;
  /// Idle earnings per hour by idle-earnings upgrades bought.
  engine::AnimationCurve upgradesToIdlePrHour;
  /// How many finish tracks the win-vehicle rotation cycles through.
  int finishTrackCount = 1;
  /// The gallery lists of the character skins (CharacterSkin assets) and of the hats.
  std::shared_ptr<UnlockableType> maleSkins;
  std::shared_ptr<UnlockableType> femaleSkins;
  std::shared_ptr<UnlockableType> hats;
};
