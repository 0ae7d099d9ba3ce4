#pragma once
// DailyPanel: the panel of the daily gift. Its gift deactivates itself when it
// closes, so each showing switches it on again (which starts a new offer).

#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "game/framework/ui/base_panel.h"
#include "game/screens/gifts/daily_gift.h"

class DailyPanel final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<DailyPanel>& t) { t.Field<&DailyPanel::gift>("gift"); }

  void Show() override {
    BasePanel::Show();
    if (gift) gift->Owner().SetActive(true);
  }

  engine::Ref<DailyGift> gift;
};
