/*
 * Answers each query from the RemoteConfig instance, or from a default while that pointer is null.
 * Most getters pass Read a config getter and a DVR default; two test the pointer themselves and
 * use a literal instead. Nothing is cached, so an answer can change once a config appears.
 */
#include "game/player/run_settings.h"

#include "game/app/config/dvr.h"
#include "game/app/config/remote_config.h"

namespace RunSettings {
namespace {
// D is separate from R so that a default may have another type than the config getter; the cast
// brings it to R.
template <class R, class D>
R Read(R (RemoteConfig::*property)() const, D (*fallback)()) {
  const RemoteConfig* config = RemoteConfig::Instance();
  return config ? (config->*property)() : static_cast<R>(fallback());
}
}  // namespace

float ControlsSensitivityMultiplier() {
  return Read(&RemoteConfig::ControlsSensitivityMultiplier, &DVR::CONTROLS_SENSITIVITY_MULTIPLIER);
}
bool HoldToRun() { return Read(&RemoteConfig::HoldToRun, &DVR::HOLD_TO_RUN); }
bool LoseIfBankrupt() { return Read(&RemoteConfig::LoseIfBankrupt, &DVR::LOSE_IF_BANKRUPT); }
// Fixed outside development runs, as the loaded config reads it.
float MoneyPileMultiplier() {
  const RemoteConfig* config = RemoteConfig::Instance();
  // Without a config the factor is 1, which leaves a multiplied amount unchanged.
  return config ? config->MoneyPileMultiplier() : 1.0f;
}
bool UseFourStepsForGoal() {
  const RemoteConfig* config = RemoteConfig::Instance();
  return config && config->UseFourStepsForGoal();
}
bool InterstitialInGame() { return Read(&RemoteConfig::InterstitialInGame, &DVR::IS_INGAME); }
bool InterstitialAfterGate() { return Read(&RemoteConfig::InterstitialAfterGate, &DVR::INTERSTITIAL_AFTER_GATE); }
int InterstitialAfterGateNumber() {
  return Read(&RemoteConfig::InterstitialAfterGateNumber, &DVR::INTERSTITIAL_AFTER_GATE_NUMBER);
}
bool InterstitialOnFinishLine() {
  return Read(&RemoteConfig::InterstitialOnFinishLine, &DVR::INTERSTITIAL_ON_FINISH_LINE);
}

}  // namespace RunSettings
