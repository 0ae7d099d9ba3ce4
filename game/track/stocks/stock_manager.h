#pragma once
// StockManager: the stock catalogue. Three lists of pairs: investment choices,
// lifestyle choices and the plain company pairs dealt to ordinary gates. The
// choice switches are read from the remote configuration at every call.

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "game/framework/utils/seeded_random.h"
#include "game/track/stocks/stock_match.h"
#include "game/track/stocks/stock_pairs.h"

class RemoteConfig;

class StockManager final : public engine::Asset {
 public:
  static constexpr int FIRST_CHOICE_LEVEL = 5;
  static constexpr int CHOICE_LEVEL_INTERVAL = 3;

  static void Describe(engine::TypeBuilder<StockManager>& t);

  /// The three lists in a fixed order: investment choices, lifestyle choices, plain pairs (none where unset).
  std::array<const StockPairs*, 3> AllLists() const;

  /// A copy of the plain company pairs, for the caller to filter and shuffle;
  /// empty without a `stocks` list.
  std::vector<StockPair> Stocks() const;
  /// The remote choice switch; off without a remote configuration.
  bool UseChoices() const;
  /// Levels 5, 8, 11, ...
  static bool IsChoiceLevel(int levelNr);
  /// A choice pair picked with `random` (one Next(0, count) draw): lifestyle
  /// choices when they are on, investment choices when they are on or when no
  /// lifestyle choice was taken. An empty pair when there is none (logged) or
  /// without a generator.
  StockPair GetRandomChoicePair(PelkoBase::SeededRandom* random) const;
  /// The pairs of every list of that kind, in the order of AllLists.
  std::vector<StockPair> GetPairsByType(ChoiceType choiceType) const;
  /// The kind of the list that holds the pair (first, second), in either order;
  /// the first list in AllLists order wins. Stock for a pair no list holds and
  /// for a missing stock. The map is built on the first call, once per asset.
  ChoiceType GetChoiceType(const std::shared_ptr<StockData>& first, const std::shared_ptr<StockData>& second) const;

  std::shared_ptr<StockPairs> choicesInvest;
  std::shared_ptr<StockPairs> choicesMisc;
  std::shared_ptr<StockPairs> stocks;
  std::shared_ptr<RemoteConfig> remoteConfig;  // none: RemoteConfig::Instance()

 private:
  using PairMap = std::unordered_map<StockMatch, ChoiceType, StockMatchHash>;

  const RemoteConfig* Config() const;
  const PairMap& Map() const;

  mutable std::optional<PairMap> stockMatchToChoiceType;  // built on first use, never saved
};
