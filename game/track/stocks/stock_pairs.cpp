/*
 * Filters a catalogue list by group, copying the matching pairs; the copies still share their
 * StockData with the list, and no groups give no pairs.
 */
#include "game/track/stocks/stock_pairs.h"

#include <algorithm>

void StockPairs::Describe(engine::TypeBuilder<StockPairs>& t) {
  t.Field<&StockPairs::type>("type");
  t.Field<&StockPairs::pairs>("pairs");
}

std::vector<StockPair> StockPairs::GetPairsByGroups(const std::vector<StockGroup>& groups) const {
  std::vector<StockPair> result;
  for (const StockPair& pair : pairs) {
    if (std::ranges::find(groups, pair.group) != groups.end()) result.push_back(pair);
  }
  return result;
}
