#pragma once
// The game's number formats for money and counters.
//
// Abbreviated money: below 1000 the whole number (rounded half to even);
// from 1000 on, the value in thousands (K), millions (M), billions (B) or
// trillions (T), whichever leaves 1 to 999.9, with one decimal truncated
// toward zero, so a shown amount is never more than the amount held, and
// without a trailing ".0": 999 -> "999", 1000 -> "1K", 1250 -> "1.2K",
// 1999 -> "1.9K", 999999 -> "999.9K", 2500000000 -> "2.5B". Past the
// trillions the T count grows ("1500T"). Negative amounts carry a leading
// "-"; NaN and infinities show "0".
//
// Grouped: a whole number with a comma between groups of three digits:
// 1234567 -> "1,234,567", -1000 -> "-1,000".

#include <cstdint>
#include <string>

namespace engine {

std::string FormatAbbreviated(double amount);
std::string FormatGrouped(std::int64_t value);

}  // namespace engine
