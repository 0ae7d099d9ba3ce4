#pragma once
// The remote settings the runner reads, each from the loaded RemoteConfig or,
// before one is loaded, from its key's default. Read anew at every call.

namespace RunSettings {

float ControlsSensitivityMultiplier();
bool HoldToRun();
bool LoseIfBankrupt();
float MoneyPileMultiplier();
bool UseFourStepsForGoal();
bool InterstitialInGame();
bool InterstitialAfterGate();
int InterstitialAfterGateNumber();
bool InterstitialOnFinishLine();

}  // namespace RunSettings
