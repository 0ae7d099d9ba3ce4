#pragma once
// TimedOverlay: an overlay that plays over the run and hides itself after
// showSeconds of scaled time; showing it again restarts the time.

#include "engine/routines/routine.h"
#include "engine/scene/reflection.h"
#include "game/framework/ui/base_panel.h"

class TimedOverlay : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<TimedOverlay>& t);

  void Show() override;

  float showSeconds = 1.2f;

 protected:
  TimedOverlay() = default;

 private:
  engine::Routine HideLater();

  engine::RoutineHandle hiding{};
};
