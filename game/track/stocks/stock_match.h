#pragma once
// StockMatch: an unordered pair of stocks, the key of the catalogue's pair map.
// Stock identity is asset identity; (a, b) and (b, a) are the same match.

#include <cstddef>
#include <functional>
#include <memory>

#include "game/app/main/stock_data.h"

struct StockMatch {
  std::shared_ptr<StockData> first;
  std::shared_ptr<StockData> second;

  friend bool operator==(const StockMatch& a, const StockMatch& b) {
    return (a.first == b.first && a.second == b.second) || (a.first == b.second && a.second == b.first);
  }
};

/// The XOR of both stocks' hashes, so both orders hash alike.
struct StockMatchHash {
  std::size_t operator()(const StockMatch& match) const {
    const std::hash<const StockData*> hash;
    return hash(match.first.get()) ^ hash(match.second.get());
  }
};
