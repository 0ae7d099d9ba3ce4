#pragma once
// Overlays whose content is all authored: the airplane overlay, and the hint
// the run mode shows during the win ride until the player steers.

#include "engine/scene/reflection.h"
#include "game/framework/ui/base_panel.h"

class AirplaneOverlay final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<AirplaneOverlay>& t) { t.Base<PelkoBase::BasePanel>(); }
};

class TutorialOverlay final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<TutorialOverlay>& t) { t.Base<PelkoBase::BasePanel>(); }
};
