#pragma once
// CityLedger: what the city reads and changes outside itself: the player's
// cash, the saved city (CityMapRecord), the write of the saved game, and the
// remote economy setting. The saved game implements it (SaveGameManager); the
// run mode hands it to the city map, and tests use a small fake.

#include <cstdint>

namespace PelkoBase::Meta {

struct CityMapRecord;

class CityLedger {
 public:
  virtual std::int64_t Cash() const = 0;
  /// Lowers the cash by amount (saturating at the int64 range).
  virtual void DecreaseCash(int amount) = 0;
  /// The saved city; the map writes every unlock and upgrade into it before it saves.
  virtual CityMapRecord& CityRecord() = 0;
  /// Writes the saved game now; false (logged by the ledger) when the write failed.
  virtual bool SaveAndSync() = 0;
  /// The remote economy setting as it reads now (1 is the first price table); read at every price.
  virtual int CityBuilderEconomy() const = 0;

 protected:
  ~CityLedger() = default;
};

}  // namespace PelkoBase::Meta
