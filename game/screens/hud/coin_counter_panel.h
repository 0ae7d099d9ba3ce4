/*
 * Each call does nothing while counter is unset, so callers need not test for it.
 */
#pragma once
// CoinCounterPanel: the coin counter as a panel; it forwards to its counter.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "game/framework/ui/base_panel.h"
#include "game/screens/hud/coin_counter.h"

class CoinCounterPanel final : public PelkoBase::BasePanel {
 public:
  static void Describe(engine::TypeBuilder<CoinCounterPanel>& t) {
    t.Base<PelkoBase::BasePanel>();
    t.Field<&CoinCounterPanel::counter>("counter");
  }

  // Changes only the shown count; a count in progress still ends on its own total.
  void SetCount(int value) {
    if (counter) counter->SetValue(value);
  }
  void RewardCoins(engine::Vec3 position, int amount, int endTotalAmount) {
    if (counter) counter->RewardCoins(position, amount, endTotalAmount);
  }
  // The counter works out the end total from the count it shows at the moment of the call.
  void RewardCoins(engine::Vec3 position, int amount) {
    if (counter) counter->RewardCoins(position, amount);
  }

  engine::Ref<CoinCounter> counter;
};
