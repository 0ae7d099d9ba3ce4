/*
 * Tells which levels are choice levels and draws choice pairs from the lists that remote switches
 * turn on. Lists and configuration may be absent; a query then answers with an empty result, false
 * or the pairs of another list.
 */
#include "game/track/stocks/stock_manager.h"

#include "engine/core/log.h"
#include "game/app/config/remote_config.h"
#include "game/framework/utils/list_extensions.h"

void StockManager::Describe(engine::TypeBuilder<StockManager>& t) {
  t.Field<&StockManager::choicesInvest>("choicesInvest");
  t.Field<&StockManager::choicesMisc>("choicesMisc");
  t.Field<&StockManager::stocks>("stocks");
  t.Field<&StockManager::remoteConfig>("remoteConfig");
}

std::vector<StockPair> StockManager::Stocks() const {
  return stocks ? stocks->GetAllPairs() : std::vector<StockPair>{};
}

const RemoteConfig* StockManager::Config() const {
  return remoteConfig ? remoteConfig.get() : RemoteConfig::Instance();
}

bool StockManager::UseChoices() const {
  const RemoteConfig* config = Config();
  return config && config->UseChoices();
}

bool StockManager::IsChoiceLevel(int levelNr) {
  // Level 11 passes as (11 - 5) % 3 is 0, level 7 fails with 2. The lower bound is needed because
  // level 2 gives -3 % 3, which is 0 too.
  return levelNr >= FIRST_CHOICE_LEVEL && (levelNr - FIRST_CHOICE_LEVEL) % CHOICE_LEVEL_INTERVAL == 0;
}

StockPair StockManager::GetRandomChoicePair(PelkoBase::SeededRandom* random) const {
  const RemoteConfig* config = Config();
  std::vector<StockPair> candidates;
  if (config && config->UseLifestyleChoices() && choicesMisc) {
    const std::vector<StockPair>& misc = choicesMisc->Pairs();
    candidates.insert(candidates.end(), misc.begin(), misc.end());
  }
  // Both switches on join the two lists; an empty or absent lifestyle list falls back to
  // investment pairs even with their switch off.
  if (((config && config->UseInvestChoices()) || candidates.empty()) && choicesInvest) {
    const std::vector<StockPair>& invest = choicesInvest->Pairs();
    candidates.insert(candidates.end(), invest.begin(), invest.end());
  }
  if (candidates.empty()) {
    engine::Log::Warning("StockManager \"{}\": no choice pair to deal", ResourcePath());
    return {};
  }
  if (!random) return {};
  return PelkoBase::ListExtensions::GetRandom(candidates, *random);
}
