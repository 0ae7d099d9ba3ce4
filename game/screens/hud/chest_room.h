#pragma once
// ChestRoom: the room where keys open chests at the end of a level. The run
// mode creates it hidden ahead of its first showing; its content is authored.

#include "engine/scene/reflection.h"
#include "game/framework/ui/base_panel.h"

class ChestRoom final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<ChestRoom>& t) { t.Base<PelkoBase::BasePanel>(); }
};
