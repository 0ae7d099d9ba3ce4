#pragma once
// InvestOverlay: the overlay shown when a stock board has flown out. Its look
// is authored; it hides itself holdSeconds (scaled) after its last showing, so
// a second board finishing within the hold keeps it up for the full time.

#include "engine/routines/routine.h"
#include "engine/scene/reflection.h"
#include "game/framework/ui/base_panel.h"

class InvestOverlay final : public PelkoBase::BasePanel {
 public:
  static constexpr float HOLD_SECONDS = 3.2f;

  static void Describe(engine::TypeBuilder<InvestOverlay>& t);

  /// Shows the overlay and (re)starts its hold.
  void Show() override;

  float holdSeconds = HOLD_SECONDS;

 private:
  engine::Routine HideLater();

  engine::RoutineHandle hiding{};
};
