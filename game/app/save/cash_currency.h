#pragma once
// CashCurrency: the meta-systems kit's cash currency, an observable 64-bit
// value. It mirrors the saved cash: SaveGameManager publishes every cash change
// to it, and a change made through the currency is copied back into the record.

#include <cstdint>

#include "game/framework/core/base_value.h"

class CashCurrency final : public PelkoBase::BaseValue<std::int64_t> {};
