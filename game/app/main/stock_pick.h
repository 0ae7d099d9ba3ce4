#pragma once
// StockPick: the stock picked at a gate and the look-at point of that
// segment's board. Copied when published.

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/reflection.h"
#include "game/app/main/stock_data.h"

struct StockPick {
  static void Describe(engine::TypeBuilder<StockPick>& t) {
    t.Field<&StockPick::stock>("stock");
    t.Field<&StockPick::boardLookAt>("boardLookAt");
  }

  std::shared_ptr<StockData> stock;
  engine::Vec3 boardLookAt{0.0f};
};
