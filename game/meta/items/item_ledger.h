#pragma once
// ItemLedger: what the item rules read and change outside the catalogue: the
// player's cash and inventory, the write of the saved game, and the remote
// item price multiplier. The saved game implements it (SaveGameManager);
// whoever offers or gives items is handed one, and tests use a small fake.

#include <cstdint>
#include <optional>

class PlayerInventory;

class ItemLedger {
 public:
  /// The multiplier prices use when the remote one is not usable.
  static constexpr float DEFAULT_PRICE_MULTIPLIER = 1.0f;

  virtual std::int64_t Cash() const = 0;
  /// Lowers the cash by amount (saturating at the int64 range).
  virtual void DecreaseCash(int amount) = 0;
  virtual const PlayerInventory& Inventory() const = 0;
  virtual PlayerInventory& Inventory() = 0;
  /// Writes the saved game now; false (logged by the ledger) when the write failed.
  virtual bool SaveAndSync() = 0;

  /// The remote price multiplier when it is finite and at least 0, else DEFAULT_PRICE_MULTIPLIER
  /// with a warning (one per unusable value in a row, so a price read every frame does not flood
  /// the log). Read anew at every call, so a value that arrives late applies from the next read.
  float PriceMultiplier() const;

 protected:
  ~ItemLedger() = default;
  /// The remote value as it reads now, unchecked.
  virtual float RemoteItemPriceMultiplier() const = 0;

 private:
  mutable std::optional<float> warnedMultiplier;  // the unusable value last warned about
};
