#pragma once
// StockResult: the stock and the percentage its board drew (20 means +20 %).
// Copied when published.

#include <memory>

#include "engine/scene/reflection.h"
#include "game/app/main/stock_data.h"

struct StockResult {
  static void Describe(engine::TypeBuilder<StockResult>& t) {
    t.Field<&StockResult::stock>("stock");
    t.Field<&StockResult::result>("result");
  }

  std::shared_ptr<StockData> stock;
  float result = 0.0f;
};
