#pragma once
// StockData: one company of the stock catalogue, shared by reference (stock
// identity is asset identity).

#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "game/framework/utils/min_max.h"

class StockData final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<StockData>& t) {
    t.Field<&StockData::company>("company");
    t.Field<&StockData::logo>("logo");
    t.Field<&StockData::percentChange>("percentChange");
  }

  std::string company;                // shown on the boards and sent in the gate's design event
  std::string logo;                   // texture path of the company logo
  PelkoBase::MinMax percentChange;    // percent the board may draw; 20 means +20 %
};
