#pragma once
// RunAds: the run's interstitials and the run's reports to analytics, in one
// place. It listens to the run events of a runtime for as long as it lives:
//
//   checkpoint   "LevelCheckpoint" before a checkpoint outside the goal, with InterstitialInGame on
//   finish line  "FinishLine" before the runner enters the goal, with InterstitialOnFinishLine on
//   gate         "Gate" before the gate whose number is InterstitialAfterGateNumber, with
//                InterstitialAfterGate on
//   death        the design event "PlayerDeath:<reason>" to Main's analytics
//
// A gated step is held until the ad is over; an ad that cannot show lets it go
// at once (InterstitialPlayer). The remote settings are read at each event.

#include <string>
#include <vector>

#include "engine/core/scoped_connection.h"
#include "engine/scene/runtime.h"
#include "game/framework/run_events/held_step.h"

namespace Ads {

class RunAds final {
 public:
  explicit RunAds(engine::Runtime& runtime);
  RunAds(const RunAds&) = delete;
  RunAds& operator=(const RunAds&) = delete;

 private:
  void OnCheckpointReached(HeldStep& pass, bool goalCheckpoint);
  void OnFinishLineReached(HeldStep& pass);
  void OnGateReached(HeldStep& pass, int gatesPassed);
  void OnRunnerKilled(const std::string& killedBy);
  void ShowBefore(HeldStep& step, const char* placement);

  engine::Runtime& runtime;
  std::vector<engine::ScopedConnection> connections;
};

}  // namespace Ads
