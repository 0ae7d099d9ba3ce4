#pragma once
// StockManager: the stock catalogue. Three lists of pairs: investment choices,
// lifestyle choices and the plain company pairs dealt to ordinary gates. The
// choice switches are read from the remote configuration at every call.

#include <memory>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "game/framework/utils/seeded_random.h"
#include "game/track/stocks/stock_pairs.h"

class RemoteConfig;

class StockManager final : public engine::Asset {
 public:
  static constexpr int FIRST_CHOICE_LEVEL = 5;
  static constexpr int CHOICE_LEVEL_INTERVAL = 3;

  static void Describe(engine::TypeBuilder<StockManager>& t);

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

  std::shared_ptr<StockPairs> choicesInvest;
  std::shared_ptr<StockPairs> choicesMisc;
  std::shared_ptr<StockPairs> stocks;
  std::shared_ptr<RemoteConfig> remoteConfig;  // none: RemoteConfig::Instance()

 private:
  const RemoteConfig* Config() const;
};
