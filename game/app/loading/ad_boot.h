#pragma once
// AdBoot: the boot scene's ad start-up. At creation it starts the publisher
// SDK. IsInitialized is true from creation on: the loading screen waits for it
// first, then for the SDK and the remote configuration themselves.

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/app/config/remote_config.h"

class AdBoot final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AdBoot>& t) {
    t.Field<&AdBoot::firstConsent>("firstConsent");
    t.Field<&AdBoot::inGameAds>("inGameAds");
    t.Field<&AdBoot::previousConsent>("previousConsent");
    t.Field<&AdBoot::remoteConfig>("remoteConfig");
  }

  void Awake() override;

  bool IsInitialized() const { return initialized; }
  void SetInitialized(bool value) { initialized = value; }

  // Kept for the consent and in-game ads start-up; nothing reads them yet.
  bool firstConsent = true;
  engine::Ref<engine::SceneObject> inGameAds;
  bool previousConsent = false;
  std::shared_ptr<RemoteConfig> remoteConfig;
  // Account values: never authored in a scene file, never logged.
  std::string androidKey;
  std::string iosKey;
  std::string androidAppId;
  std::string iOSAppId;

 private:
  bool initialized = true;
};
