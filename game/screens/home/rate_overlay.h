#pragma once
// RateOverlay: the rating prompt offered after a finished level. Either button
// hides it; "RATE" also records that the game was rated, so it is not offered again.

#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "game/framework/ui/base_panel.h"

class RateOverlay final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<RateOverlay>& t);

  void Awake() override;

  void OnRateClicked();
  void OnLaterClicked();

  engine::Ref<engine::Button> rateButton;
  engine::Ref<engine::Button> laterButton;
};
