#pragma once
// EarningsLevelData: one wealth tier of the character's outfits: the title shown
// over the runner and the wealth the tier starts at.

#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

class EarningsLevelData final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<EarningsLevelData>& t) {
    t.Field<&EarningsLevelData::title>("title");
    t.Field<&EarningsLevelData::minWealth>("minWealth").Range(0, 1.0e9);
  }

  std::string title;
  int minWealth = 0;

  const std::string& Title() const { return title; }
  /// minWealth times the remote broke-to-rich multiplier (clamped to [0.6, 5];
  /// 1 without a remote configuration), rounded half to even.
  int MinWealth() const;
  /// The same for a given multiplier (clamped likewise).
  int MinWealthFor(float multiplier) const;

  static constexpr float MIN_MULTIPLIER = 0.6f;
  static constexpr float MAX_MULTIPLIER = 5.0f;
};
