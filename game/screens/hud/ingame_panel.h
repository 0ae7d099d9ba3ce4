#pragma once
// IngamePanel: the panel shown during a run. It shows the money the runner carries
// in whole money units followed by "k" (as the pickup popups count it).

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/ui/text.h"
#include "game/framework/core/value_assets.h"
#include "game/framework/ui/base_panel.h"

class IngamePanel final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<IngamePanel>& t);

  /// Rewrites the money text when the carried money changed.
  void Update() override;
  void Show() override;

  engine::Ref<engine::Text> moneyText;
  std::shared_ptr<PelkoBase::FloatValue> earnings;  // the runner's carried money

 private:
  void Refresh();

  float shownMoney = -1.0f;
};
