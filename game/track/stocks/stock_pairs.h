#pragma once
// StockPairs: one list of stock pairs of one kind (company pairs or choices).

#include <cstdint>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "game/track/stocks/stock_pair.h"

/// Stock: a company choice (the board draws a graph); Choice: a lifestyle or
/// investment choice (the board compares the two sides).
enum class ChoiceType : std::int32_t { Stock = 0, Choice = 1 };

template <>
struct engine::EnumNames<ChoiceType> {
  static EnumInfo Make() { return {{{"Stock", 0}, {"Choice", 1}}}; }
};

class StockPairs final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<StockPairs>& t);

  ChoiceType Type() const { return type; }
  const std::vector<StockPair>& Pairs() const { return pairs; }
  int Count() const { return static_cast<int>(pairs.size()); }
  /// A new list holding the pairs.
  std::vector<StockPair> GetAllPairs() const { return pairs; }
  /// A new list of the pairs whose group is one of `groups`, in list order.
  std::vector<StockPair> GetPairsByGroups(const std::vector<StockGroup>& groups) const;

  ChoiceType type = ChoiceType::Stock;
  std::vector<StockPair> pairs;
};
