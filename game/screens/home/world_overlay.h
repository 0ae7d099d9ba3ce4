#pragma once
// WorldOverlay: the five-level strip of the current world, over the home panel
// and at the end of a level.

#include "engine/scene/reflection.h"
#include "game/framework/ui/base_panel.h"

class WorldOverlay final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<WorldOverlay>& t) { t.Base<PelkoBase::BasePanel>(); }

  /// Animates the level just finished.
  void LevelCompleted() {}
  /// Shows or hides the marker of the current level.
  void SetProgressIndicatorActive(bool /*active*/) {}
};
