#pragma once
// RemoteConfigManager: applies the two presentation variants at creation.
// 1. UseUIVariant: the UI manager takes uiElementsVariant as its templates.
//    That has effect only when this creation comes before the UI manager's;
//    the scene orders the two.
// 2. SfxVariant k: group k - 1 of sfxGroups is added to the audio kit when
//    1 <= k <= the number of groups; otherwise the warning
//    "Sfx Variant out of bounds : {k}" and no group (no "sfx" category).
// Missing references it needs are logged as errors and that step is skipped.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/app/config/remote_config.h"
#include "game/app/config/sfx_variant_group.h"
#include "game/framework/ui/ui_elements_collection.h"
#include "game/framework/ui/ui_manager.h"

class RemoteConfigManager final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RemoteConfigManager>& t) {
    t.Field<&RemoteConfigManager::remoteConfig>("remoteConfig");
    t.Field<&RemoteConfigManager::uiElementsVariant>("uiElementsVariant");
    t.Field<&RemoteConfigManager::uiManager>("uiManager");
    t.Field<&RemoteConfigManager::sfxGroups>("sfxGroups");
  }

  void Awake() override;

  std::shared_ptr<RemoteConfig> remoteConfig;
  std::shared_ptr<PelkoBase::UiElementsCollection> uiElementsVariant;
  engine::Ref<PelkoBase::UiManager> uiManager;
  std::vector<std::shared_ptr<SfxVariantGroup>> sfxGroups;  // variant 1 first

 private:
  void ApplyUiVariant();
  void ApplySfxVariant();
};
