#pragma once
// The factor a prize label shows: its first run of digits ("x3" -> 3,
// "10x" -> 10, "2 or 5" -> 2).

#include <string_view>

/// The first run of decimal digits in text as a 32-bit integer; 0 when there is
/// none or it does not fit.
int FirstNumberIn(std::string_view text);

/// FirstNumberIn as a factor to multiply earnings by: below 1 counts as 1, so a
/// label without digits never wipes the earnings.
int FactorIn(std::string_view text);
