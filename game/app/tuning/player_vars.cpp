/*
 * Ties the runner's tuning members to the names content uses for them, and works out the base
 * running speed. Describe registers the members, among them the plain speed number; Speed reads
 * that number and scales it on each call without writing it back, so repeated calls do not
 * compound.
 */
#include "game/app/tuning/player_vars.h"

#include "game/app/config/dvr.h"
#include "game/app/config/remote_config.h"

void PlayerVars::Describe(engine::TypeBuilder<PlayerVars>& t) {
  // The content name differs from the member's because template is a reserved word in C++.
  t.Field<&PlayerVars::playerTemplate>("template");
  t.Field<&PlayerVars::characters>("characters");
  t.Field<&PlayerVars::maleSkins>("maleSkins");
  t.Field<&PlayerVars::femaleSkins>("femaleSkins");
  t.Field<&PlayerVars::hats>("hats");
  t.Field<&PlayerVars::startOffset>("startOffset");
  t.Field<&PlayerVars::speed>("speed");
  t.Field<&PlayerVars::preStockPickSpeed>("preStockPickSpeed");
  t.Field<&PlayerVars::boardSpeed>("boardSpeed");
  t.Field<&PlayerVars::crashSpeed>("crashSpeed");
  t.Field<&PlayerVars::goalSlideSpeed>("goalSlideSpeed");
  t.Field<&PlayerVars::islandJumpSpeed>("islandJumpSpeed");
  t.Field<&PlayerVars::maxX>("maxX");
  t.Field<&PlayerVars::islandJumpMaxX>("islandJumpMaxX");
  t.Field<&PlayerVars::xMoveToRotation>("xMoveToRotation");
  t.Field<&PlayerVars::timePrRedLoss>("timePrRedLoss");
  t.Field<&PlayerVars::upgradeDuration>("upgradeDuration");
  t.Field<&PlayerVars::upgradeRotation>("upgradeRotation");
  t.Field<&PlayerVars::crashJump>("crashJump");
  t.Field<&PlayerVars::jumpPadJump>("jumpPadJump");
  t.Field<&PlayerVars::islandJump>("islandJump");
  t.Field<&PlayerVars::islandJumpFactor>("islandJumpFactor");
  t.Field<&PlayerVars::isPlayerOnIsland>("isPlayerOnIsland");
  t.Field<&PlayerVars::goalTimePrStack>("goalTimePrStack");
  t.Field<&PlayerVars::fxMoneyLoseGoalStep>("fxMoneyLoseGoalStep");
  t.Field<&PlayerVars::fxRevive>("fxRevive");
  t.Field<&PlayerVars::reviveInvincibleDuration>("reviveInvincibleDuration");
  t.Field<&PlayerVars::fxTrustfund>("fxTrustfund");
}

float PlayerVars::Speed() const {
  const RemoteConfig* config = RemoteConfig::Instance();
  // Without a RemoteConfig instance the multiplier comes from the DVR value, so Speed works either
  // way. A speed of 10 with a multiplier of 1.2 gives 12.
  const float multiplier =
      config ? config->BaseSpeedMultiplier() : static_cast<float>(DVR::Get<"F_BASE_SPEED_MULTIPLIER">());
  return speed * multiplier;
}
