#pragma once
// AdBoot: the boot scene's ad start-up. At creation it starts the publisher
// SDK; IsInitialized turns true once the SDK reports itself initialised. The
// loading screen waits for that flag before anything else.

#include "engine/core/scoped_connection.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class AdBoot final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AdBoot>&) {}

  void Awake() override;

  bool IsInitialized() const { return initialized; }
  void SetInitialized(bool value) { initialized = value; }

 private:
  void OnSdkInitialized();

  bool initialized = false;
  engine::ScopedConnection sdkInitialized;
};
