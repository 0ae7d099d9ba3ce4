/*
 * Polls two ad services and turns a change in their combined answer into a single Duck call. The
 * `ducked` flag holds the last state sent, so unchanged frames send nothing and OnDestroy knows
 * whether to undo.
 */
#include "game/presentation/ad_ducking.h"

#include "engine/audio/audio.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/app_open_ad_network.h"
#include "engine/sdk/mediation_ads.h"

void AdDucking::Describe(engine::TypeBuilder<AdDucking>& t) {
  t.Field<&AdDucking::level>("level").Range(0, 1);
  t.Field<&AdDucking::seconds>("seconds");
}

bool AdDucking::AdOnScreen() const {
  engine::Runtime& runtime = GetRuntime();
  const engine::MediationAds* ads = runtime.FindService<engine::MediationAds>();
  const engine::AppOpenAdNetwork* appOpen = runtime.FindService<engine::AppOpenAdNetwork>();
  return (ads && ads->IsFullScreenAdShowing()) || (appOpen && appOpen->IsShowing());
}

void AdDucking::Update() {
  const bool adUp = AdOnScreen();
  if (adUp == ducked) return;
  ducked = adUp;
  engine::Audio::Of(GetRuntime()).Duck(adUp ? level : 1.0f, seconds);
}

void AdDucking::OnDestroy() {
  if (!ducked) return;
  // Restores full level with a zero fade, and only if the audio service can still be found.
  if (engine::Audio* audio = GetRuntime().FindService<engine::Audio>()) audio->Duck(1.0f, 0.0f);
}
