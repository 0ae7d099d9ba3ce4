#pragma once
// RewardPanel: base of the reward panels shown on entry to the run mode. Its
// button closes it by showing the home panel as the current panel.

#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "game/framework/ui/base_panel.h"

class RewardPanel : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<RewardPanel>& t);

  void Awake() override;
  /// Shows the home panel in this panel's place.
  void Close();

  engine::Ref<engine::Button> closeButton;

 protected:
  RewardPanel() = default;
};

/// The city builder's income waiting to be claimed.
class CityBuilderRewardPanel final : public RewardPanel {
 public:
  static void Describe(engine::TypeBuilder<CityBuilderRewardPanel>& t) { t.Base<RewardPanel>(); }
};
