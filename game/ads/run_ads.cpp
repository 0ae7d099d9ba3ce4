/*
 * Turns run events into interstitial requests and an analytics event. The constructor binds one
 * handler to each event; the three step handlers test the remote settings and go through
 * ShowBefore, while a death goes straight to analytics.
 */
#include "game/ads/run_ads.h"

#include "game/ads/interstitial_player.h"
#include "game/app/config/remote_config.h"
#include "game/framework/ads/pelko_analytics.h"
#include "game/framework/run_events/run_events.h"
#include "game/framework/services/game_services.h"

namespace Ads {

RunAds::RunAds(engine::Runtime& eventsRuntime) : runtime(eventsRuntime) {
  RunEvents& events = RunEvents::Of(runtime);
  connections.push_back(
      events.checkpointReached.Connect(engine::Listener<HeldStep&, bool>::Bind(this, &RunAds::OnCheckpointReached)));
  connections.push_back(
      events.finishLineReached.Connect(engine::Listener<HeldStep&>::Bind(this, &RunAds::OnFinishLineReached)));
  connections.push_back(
      events.gateReached.Connect(engine::Listener<HeldStep&, int>::Bind(this, &RunAds::OnGateReached)));
  connections.push_back(
      events.runnerKilled.Connect(engine::Listener<const std::string&>::Bind(this, &RunAds::OnRunnerKilled)));
}

void RunAds::ShowBefore(HeldStep& step, const char* placement) {
  // The hold is taken here and handed to the player, so a handler that skips this call leaves the
  // step unheld.
  InterstitialPlayer::ShowInterstitial(runtime, placement, step.Hold());
}

void RunAds::OnCheckpointReached(HeldStep& pass, bool goalCheckpoint) {
  if (!goalCheckpoint && RemoteConfig::Of(runtime).InterstitialInGame()) ShowBefore(pass, "LevelCheckpoint");
}

void RunAds::OnFinishLineReached(HeldStep& pass) {
  if (RemoteConfig::Of(runtime).InterstitialOnFinishLine()) ShowBefore(pass, "FinishLine");
}

void RunAds::OnGateReached(HeldStep& pass, int gatesPassed) {
  const RemoteConfig& remote = RemoteConfig::Of(runtime);
  // Equality, not a minimum: with the number at 3, the ad comes at gate 3 and not again at gate 4.
  if (remote.InterstitialAfterGate() && gatesPassed == remote.InterstitialAfterGateNumber()) ShowBefore(pass, "Gate");
}

void RunAds::OnRunnerKilled(const std::string& killedBy) {
  // Without an analytics service the death goes unreported and the run carries on.
  if (PelkoBase::PelkoAnalytics* analytics = GameServices::Of(runtime).Analytics()) {
    analytics->TrackDesignEvent("PlayerDeath:" + killedBy, 0.0f);
  }
}

}  // namespace Ads
