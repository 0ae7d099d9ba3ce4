#pragma once
// Gate: the two doors of an investment segment; the side the runner passes
// picks the company. The gate is the child "Gate" of its SegmentInvest, which
// holds the left and right stocks.

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/app/main/stock_data.h"

class Gate final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Gate>& /*t*/) {}

  /// The runner passed with lateral offset x: the left stock for x <= 0 (the
  /// centre counts as left), else the right one. The gate switches off and the
  /// pick is reported to analytics with the level number. None without a
  /// SegmentInvest parent.
  std::shared_ptr<StockData> OnPassed(float x);

  /// Handed by the level the gate is built in; 0 until then.
  void SetLevelNumber(int value) { levelNumber = value; }

 private:
  int levelNumber = 0;
};
