/*
 * Runs the boot as one routine: Start launches it, it waits for readiness, loads the main scene
 * and then lets it activate. Meanwhile Update advances the timer that the routine polls through
 * IsTimeout, and the override event sets a flag the routine polls too. The start time and the
 * launch flag sit in LoadingTimes.
 */
#include "game/app/loading/loading_screen.h"

#include "engine/core/log.h"
#include "engine/device/network_reachability.h"
#include "engine/sdk/publisher_sdk.h"
#include "engine/sdk/remote_config_client.h"
#include "game/app/config/dvr.h"

LoadingTimes* LoadingScreen::Times() {
  engine::Runtime* runtime = engine::Runtime::Current();
  return runtime ? &LoadingTimes::Of(*runtime) : nullptr;
}

float LoadingScreen::OpenAdsLoadTimeout() { return static_cast<float>(DVR::Get<"I_APP_OPEN_ADS_LOAD_TIMEOUT">()); }

void LoadingScreen::OnEnable() {
  timeOutOverridenConnection =
      onTimeOutOverriden.Connect(engine::Listener<>::Bind(this, &LoadingScreen::OnTimeOutOverriden));
}

// An override raised while the component is disabled does not set the flag; a flag already set
// stays set.
void LoadingScreen::OnDisable() { timeOutOverridenConnection.Reset(); }

void LoadingScreen::Start() { engine::StartRoutine(*this, LoadingSequence()); }

// The readiness wait and the scene load count toward the ads limit: with a limit of 5 s and 4 s
// already spent there, about 1 s of waiting remains.
void LoadingScreen::Update() { timer += GetRuntime().GetClock().DeltaTime(); }

void LoadingScreen::OnApplicationPause(bool paused) {
  // Resuming does not set it back; the sequence sets it once, at its start.
  if (paused) LoadingTimes::Of(GetRuntime()).fromLoadingScreen = false;
}

engine::Routine LoadingScreen::LoadingSequence() {
  LoadingTimes& times = LoadingTimes::Of(GetRuntime());
  times.fromLoadingScreen = true;
  times.startLoadingTime = GetRuntime().GetDeviceClock().Now();

  co_await WaitForReadiness();

  const std::shared_ptr<engine::SceneLoadOperation> load =
      engine::SceneLoader::Of(GetRuntime()).LoadSceneAsync(MAIN_SCENE);
  while (load->Progress() < engine::SceneLoader::HELD_PROGRESS) {
    if (loadFill) loadFill->SetFillAmount(load->Progress() / engine::SceneLoader::HELD_PROGRESS);
    co_await engine::NextFrame();
  }
  while (!IsTimeout() && !isTimeOutOverriden) co_await engine::NextFrame();

  if (onLoadingScreenEnded.HasListeners()) onLoadingScreenEnded.Invoke();
  // Without this call the load stays held and the loop below would not end.
  load->AllowSceneActivation();
  while (!load->IsDone()) co_await engine::NextFrame();
}

engine::Routine LoadingScreen::WaitForReadiness() {
  engine::Runtime& runtime = GetRuntime();
  if (!adBoot) engine::Log::Error("LoadingScreen on \"{}\" has no adBoot; not waiting for it", Owner().Name());
  const engine::NetworkReachability& network = engine::NetworkReachability::Of(runtime);
  const engine::PublisherSdk& sdk = engine::PublisherSdk::Of(runtime);
  const engine::RemoteConfigClient& config = engine::RemoteConfigClient::Of(runtime);
  // The ad boot finishes with the SDK, so its wait shares the SDK's limit and,
  // like it, is skipped without a network: the boot never hangs on it.
  const auto ready = [&] { return (!adBoot || adBoot->IsInitialized()) && sdk.IsInitialized() && config.IsReady(); };
  double waited = 0.0;
  // Reachability is read again each frame, so losing the network ends the wait early and without
  // the warning.
  while (network.IsReachable() && !ready()) {
    if (waited >= READINESS_LIMIT) {
      engine::Log::Warning(
          "LoadingScreen: the SDK or the remote configuration is not ready after {} s; loading goes on",
          READINESS_LIMIT);
      break;
    }
    co_await engine::NextFrame();
    waited += runtime.GetClock().RealDeltaTime();
  }
}
