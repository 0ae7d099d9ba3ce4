#pragma once
// A CityLedger over plain fields: cash, the city record, the remote economy,
// and a count of the saves asked for with the record as it was saved.

#include <cstdint>

#include "game/meta/city/city_ledger.h"
#include "game/meta/city/city_map_record.h"

namespace city_test {

class FakeCityLedger final : public PelkoBase::Meta::CityLedger {
 public:
  std::int64_t Cash() const override { return cash; }
  void DecreaseCash(int amount) override { cash -= amount; }
  PelkoBase::Meta::CityMapRecord& CityRecord() override { return record; }
  bool SaveAndSync() override {
    ++saves;
    saved = record;
    savedCash = cash;
    return true;
  }
  int CityBuilderEconomy() const override { return economy; }

  std::int64_t cash = 0;
  PelkoBase::Meta::CityMapRecord record;
  int economy = 1;
  int saves = 0;
  PelkoBase::Meta::CityMapRecord saved;  // the record at the last save
  std::int64_t savedCash = -1;           // the cash at the last save
};

}  // namespace city_test
