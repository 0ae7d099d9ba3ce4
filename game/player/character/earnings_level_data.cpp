/*
 * Scales a tier's authored minimum wealth by the remote multiplier, read again on each call.
 */
#include "game/player/character/earnings_level_data.h"

#include <algorithm>

#include "game/app/config/remote_config.h"
#include "game/framework/utils/misc_math.h"

int EarningsLevelData::MinWealth() const {
  const RemoteConfig* config = RemoteConfig::Instance();
  return MinWealthFor(config ? config->BrokeToRichMultiplier() : 1.0f);
}

int EarningsLevelData::MinWealthFor(float multiplier) const {
  // A multiplier of 0.25 counts as 0.6, so an authored 50 becomes 30.
  const float stretch = std::clamp(multiplier, MIN_MULTIPLIER, MAX_MULTIPLIER);
  return static_cast<int>(PelkoBase::MiscMath::RoundHalfToEven(static_cast<float>(minWealth) * stretch));
}
