#pragma once
// MainPanel: the home panel shown while a level waits for its first touch. Its
// content ("TAP TO PLAY") is authored.

#include "engine/scene/reflection.h"
#include "game/framework/ui/base_panel.h"

class MainPanel final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<MainPanel>& t) { t.Base<PelkoBase::BasePanel>(); }
};
