/*
 * Applies the interface and sound variants chosen by the configuration when the component wakes.
 * Awake checks the configuration once for both steps, which then dereference it unchecked; a step
 * that gives up does not stop the other.
 */
#include "game/app/config/remote_config_manager.h"

#include "engine/core/log.h"

void RemoteConfigManager::Awake() {
  if (!remoteConfig) {
    engine::Log::Error("RemoteConfigManager on \"{}\" has no remoteConfig; no variant applied", Owner().Name());
    return;
  }
  ApplyUiVariant();
  ApplySfxVariant();
}

void RemoteConfigManager::ApplyUiVariant() {
  if (!remoteConfig->UseUIVariant()) return;
  if (!uiManager || !uiElementsVariant) {
    engine::Log::Error("RemoteConfigManager on \"{}\" needs uiManager and uiElementsVariant for the UI variant",
                       Owner().Name());
    return;
  }
  uiManager->SetElements(uiElementsVariant);
}

void RemoteConfigManager::ApplySfxVariant() {
  const int variant = remoteConfig->SfxVariant();
  // The lower bound is tested first, so the unsigned cast never sees a negative number. With three
  // groups, 3 picks index 2, while 0 and 4 only warn.
  if (variant < 1 || static_cast<std::size_t>(variant) > sfxGroups.size()) {
    engine::Log::Warning("Sfx Variant out of bounds : {0}", variant);
    return;
  }
  SfxVariantGroup* group = sfxGroups[static_cast<std::size_t>(variant - 1)].get();
  if (!group) {
    engine::Log::Error("RemoteConfigManager on \"{}\": sfxGroups[{}] is empty", Owner().Name(), variant - 1);
    return;
  }
  group->AddToAudioKit();
}
