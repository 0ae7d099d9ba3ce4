#include "game/app/loading/ad_boot.h"

#include "engine/sdk/publisher_sdk.h"

void AdBoot::Awake() {
  engine::PublisherSdk& sdk = engine::PublisherSdk::Of(GetRuntime());
  sdk.Initialize();
  initialized = sdk.IsInitialized();
  if (!initialized)
    sdkInitialized = sdk.onInitialized.Connect(engine::Listener<>::Bind(this, &AdBoot::OnSdkInitialized));
}

void AdBoot::OnSdkInitialized() { initialized = true; }
