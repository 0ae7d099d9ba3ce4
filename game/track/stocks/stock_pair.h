#pragma once
// StockPair: one good stock and the bad stocks it may be set against; one bad
// stock is drawn when the pair is dealt to a gate.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/reflection.h"
#include "game/app/main/stock_data.h"

/// Catalogue batch of a pair; level construction filters by it.
enum class StockGroup : std::int32_t { Base = 0, Batch_01 = 1, Update_03 = 2 };

template <>
struct engine::EnumNames<StockGroup> {
  static EnumInfo Make() { return {{{"Base", 0}, {"Batch_01", 1}, {"Update_03", 2}}}; }
};

struct StockPair {
  static void Describe(engine::TypeBuilder<StockPair>& t) {
    t.Field<&StockPair::group>("group");
    t.Field<&StockPair::good>("good");
    t.Field<&StockPair::bads>("bads");
  }

  StockGroup group = StockGroup::Base;
  std::shared_ptr<StockData> good;
  std::vector<std::shared_ptr<StockData>> bads;
};
