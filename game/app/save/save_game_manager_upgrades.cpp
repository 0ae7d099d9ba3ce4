// SaveGameManager: idle earnings and the upgrades that feed them and the start money.

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "game/app/save/save_game_manager.h"
#include "game/framework/utils/misc_math.h"
#include "game/framework/utils/saturating_math.h"

namespace {

// Half to even, and a value beyond the int range gives the nearest int (logged) instead of overflowing.
int RoundToIntSaturating(float value) { return PelkoBase::MiscMath::RoundToInt(value, 1); }

}  // namespace

// The delay must have passed in full and the earnings must round to more than 0, so a tiny rate
// never offers an empty claim.
bool SaveGameManager::HasIdleEarningsToClaim() const {
  return saveData.idleEarnUpgrades > 0 && saveData.lastIdleClaim.utc + IDLE_CLAIM_DELAY < Now().utc &&
         GetIdleEarnings() > 0;
}

int SaveGameManager::GetIdleEarnings() const {
  const engine::DateTime now = Now();
  // A last claim at or after now, as when the device clock was set back, pays nothing instead of a
  // negative amount.
  if (saveData.lastIdleClaim >= now || saveData.idleEarnUpgrades <= 0) return 0;
  const float perHour = rules.upgradesToIdlePrHour.Evaluate(static_cast<float>(saveData.idleEarnUpgrades));
  const auto hours =
      static_cast<float>(std::chrono::duration<double, std::ratio<3600>>(now.utc - saveData.lastIdleClaim.utc).count());
  // Part hours count: 90 minutes at 100 per hour gives 1.5 * 100 = 150.
  return RoundToIntSaturating(perHour * hours);
}

// Pays the amount as given, without asking GetIdleEarnings again, and restarts the clock whatever
// that amount was.
void SaveGameManager::ClaimIdleEarnings(int amount) {
  MoneyCollected(amount);
  saveData.lastIdleClaim = Now();
  SaveAndSync();  // a claim lost to a crash would be paid twice or not at all
}

int SaveGameManager::GetUpgradesBought(UpgradeType type) const {
  switch (type) {
    case UpgradeType::IDLE_EARNINGS:
      return saveData.idleEarnUpgrades;
    case UpgradeType::START_MONEY:
      return saveData.startMoneyUpgrades;
  }
  return 0;
}

int SaveGameManager::GetUpgradePrice(UpgradeType type) const {
  // The curve is read at the count already bought, so the first upgrade costs its value at 0.
  // BuyUpgrade therefore has to take the price before it raises the count.
  return RoundToIntSaturating(rules.upgradeToPrice.Evaluate(static_cast<float>(GetUpgradesBought(type))));
}

void SaveGameManager::BuyUpgrade(UpgradeType type, bool paidWithCash) {
  if (paidWithCash)
    SetCash(std::max<std::int64_t>(0, SaturatingAdd(saveData.cash, -std::int64_t{GetUpgradePrice(type)})));
  switch (type) {
    case UpgradeType::START_MONEY:
      ++saveData.startMoneyUpgrades;
      break;
    case UpgradeType::IDLE_EARNINGS:
      // Starts the clock with the first upgrade, so time before the purchase earns nothing. The
      // test must come before the increment.
      if (saveData.idleEarnUpgrades == 0) saveData.lastIdleClaim = Now();
      ++saveData.idleEarnUpgrades;
      break;
  }
}

// Leaves lastIdleClaim untouched, since the next purchase from 0 restarts it in BuyUpgrade.
void SaveGameManager::ResetUpgrade(UpgradeType type) {
  switch (type) {
    case UpgradeType::IDLE_EARNINGS:
      saveData.idleEarnUpgrades = 0;
      break;
    case UpgradeType::START_MONEY:
      saveData.startMoneyUpgrades = 0;
      break;
  }
}

int SaveGameManager::GetStartMoney() const {
  return RoundToIntSaturating(rules.upgradesToStartMoney.Evaluate(static_cast<float>(saveData.startMoneyUpgrades)));
}
