// SaveGameManager: the collectible pairs (a positive and a negative pickup model per index).
// Every unlock is written at once, so a crash after a watched video loses nothing.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "game/app/save/index_math.h"
#include "game/app/save/save_game_manager.h"

namespace {

bool Contains(const std::vector<int>& list, int index) {
  return std::find(list.begin(), list.end(), index) != list.end();
}

// Keeps the saved index lists free of duplicates, so unlocking an owned pair again leaves them
// unchanged.
void AddOnce(std::vector<int>& list, int index) {
  if (!Contains(list, index)) list.push_back(index);
}

void WarnNoPairs(const char* operation) {
  engine::Log::Warning("[SaveGameManager]: {} needs collectible pairs, and the pickups have no models", operation);
}

}  // namespace

// An index counts only when both models exist, so the shorter side decides: 5 positive and 3
// negative models give 3 pairs. A negative count gives 0, which the unlock methods test before
// they wrap an index.
int SaveGameManager::TotalCollectPairs() const { return std::max(0, std::min(positiveModelCount, negativeModelCount)); }

void SaveGameManager::UnlockCollectibles() {
  const int pairs = TotalCollectPairs();
  if (pairs == 0) return WarnNoPairs("UnlockCollectibles");
  const int pair = WrapIndex(saveData.unlocking, pairs);
  AddOnce(saveData.negCollectsUnlocked, pair);
  AddOnce(saveData.posCollectsUnlocked, pair);
  currentNegativeCollectible->SetAndInvoke(pair);
  currentPositveCollectible->SetAndInvoke(pair);
  // Runs after both AddOnce calls so that the search sees this pair as taken, and before the save
  // so that the next target is stored together with the unlock.
  FindNextCollectibleToUnlock();
  SaveAndSync();
}

int SaveGameManager::FindNextCollectibleToUnlock() {
  AddOnce(saveData.collectiblePairsDiscovered, saveData.unlocking);
  // At 0 or below no search runs and the value stays as it is.
  if (saveData.unlocking <= 0) return saveData.unlocking;

  const int pairs = TotalCollectPairs();
  int found = -1;
  for (int step = 1; step <= pairs && found < 0; ++step) {
    // Widened so that adding step cannot overflow an int. With 5 pairs, unlocking at 3 and pair 4
    // owned, step 1 gives 4 (taken), step 2 gives 0 (skipped) and step 3 gives 1, chosen if free.
    const int index = WrapIndex(std::int64_t{saveData.unlocking} + step, pairs);
    if (index == 0) continue;
    if (!Contains(saveData.negCollectsUnlocked, index) && !Contains(saveData.posCollectsUnlocked, index)) found = index;
  }
  saveData.unlocking = found;
  return found;
}

bool SaveGameManager::IsCollectiblePairDiscovered(int index) const {
  return Contains(saveData.collectiblePairsDiscovered, index);
}

bool SaveGameManager::IsPositiveCollectibleUnlocked(int index) const {
  return Contains(saveData.posCollectsUnlocked, index);
}

bool SaveGameManager::IsNegativeCollectibleUnlocked(int index) const {
  return Contains(saveData.negCollectsUnlocked, index);
}

// Unlocks one half and leaves saveData.unlocking alone. FindNextCollectibleToUnlock then passes
// over this pair, as it wants both halves still locked.
void SaveGameManager::UnlockNegativeCollectible(int index) {
  const int pairs = TotalCollectPairs();
  if (pairs == 0) return WarnNoPairs("UnlockNegativeCollectible");
  const int pair = WrapIndex(index, pairs);
  AddOnce(saveData.negCollectsUnlocked, pair);
  currentNegativeCollectible->SetAndInvoke(pair);
  SaveAndSync();
}

void SaveGameManager::UnlockPositiveCollectible(int index) {
  const int pairs = TotalCollectPairs();
  if (pairs == 0) return WarnNoPairs("UnlockPositiveCollectible");
  const int pair = WrapIndex(index, pairs);
  AddOnce(saveData.posCollectsUnlocked, pair);
  currentPositveCollectible->SetAndInvoke(pair);
  SaveAndSync();
}
