/*
 * Finds the first run of digits and converts just that run, so a sign is ignored ("-5" gives 5); a
 * run too large for int gives 0, which FactorIn raises to 1.
 */
#include "game/screens/end_flow/multipliers/prize_number.h"

#include <algorithm>
#include <charconv>

int FirstNumberIn(std::string_view text) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const auto first = std::find_if(text.begin(), text.end(), isDigit);
  const auto last = std::find_if_not(first, text.end(), isDigit);
  int number = 0;
  const char* begin = text.data() + (first - text.begin());
  const char* end = text.data() + (last - text.begin());
  if (begin == end || std::from_chars(begin, end, number).ec != std::errc()) return 0;
  return number;
}

int FactorIn(std::string_view text) { return std::max(1, FirstNumberIn(text)); }
