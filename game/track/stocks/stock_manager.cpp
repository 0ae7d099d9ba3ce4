/*
 * Answers which stock pairs can be dealt and what kind a given pair is. Any of the three lists may
 * be unset, and the queries skip those. Kind lookups go through a map that is built from all lists
 * once and kept, while the dealing queries read the lists afresh on each call.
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

std::array<const StockPairs*, 3> StockManager::AllLists() const {
  return {choicesInvest.get(), choicesMisc.get(), stocks.get()};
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
  // Level 5 gives 0 % 3 and level 8 gives 3 % 3, both 0; level 7 leaves 2. The lower bound is
  // needed because level 2 gives -3 % 3, which is 0 as well.
  return levelNr >= FIRST_CHOICE_LEVEL && (levelNr - FIRST_CHOICE_LEVEL) % CHOICE_LEVEL_INTERVAL == 0;
}

StockPair StockManager::GetRandomChoicePair(PelkoBase::SeededRandom* random) const {
  const RemoteConfig* config = Config();
  std::vector<StockPair> candidates;
  if (config && config->UseLifestyleChoices() && choicesMisc) {
    const std::vector<StockPair>& misc = choicesMisc->Pairs();
    candidates.insert(candidates.end(), misc.begin(), misc.end());
  }
  // Investment pairs are also the fallback: with both switches off, or without a configuration,
  // candidates is still empty here and they are taken. With both switches on, one draw covers the
  // two lists together.
  if (((config && config->UseInvestChoices()) || candidates.empty()) && choicesInvest) {
    const std::vector<StockPair>& invest = choicesInvest->Pairs();
    candidates.insert(candidates.end(), invest.begin(), invest.end());
  }
  if (candidates.empty()) {
    engine::Log::Warning("StockManager \"{}\": no choice pair to deal", ResourcePath());
    return {};
  }
  // Tested after the warning, so an empty catalogue is logged even without a generator.
  if (!random) return {};
  return PelkoBase::ListExtensions::GetRandom(candidates, *random);
}

std::vector<StockPair> StockManager::GetPairsByType(ChoiceType choiceType) const {
  std::vector<StockPair> result;
  for (const StockPairs* list : AllLists()) {
    if (list && list->Type() == choiceType) result.insert(result.end(), list->Pairs().begin(), list->Pairs().end());
  }
  return result;
}

const StockManager::PairMap& StockManager::Map() const {
  // Once built, the map is returned as it is; pairs added to a list afterwards are not seen.
  if (stockMatchToChoiceType) return *stockMatchToChoiceType;
  PairMap& map = stockMatchToChoiceType.emplace();
  for (const StockPairs* list : AllLists()) {
    if (!list) continue;
    for (const StockPair& pair : list->Pairs()) {
      // One entry for each bad stock: a pair with three bads gives three matches, and the bads are
      // not matched with each other. try_emplace keeps an existing key, which is what lets the
      // earlier list win.
      for (const std::shared_ptr<StockData>& bad : pair.bads) map.try_emplace(StockMatch{pair.good, bad}, list->Type());
    }
  }
  return map;
}

ChoiceType StockManager::GetChoiceType(const std::shared_ptr<StockData>& first,
                                       const std::shared_ptr<StockData>& second) const {
  if (!first || !second) return ChoiceType::Stock;
  const PairMap& map = Map();
  const auto found = map.find(StockMatch{first, second});
  return found == map.end() ? ChoiceType::Stock : found->second;
}
