/*
 * Cuts a count of seconds into three parts by division and remainder, treating a negative time as
 * zero.
 */
#include "game/screens/city/claim_time_text.h"

#include <fmt/format.h>

namespace PelkoBase::Meta {

std::string ClaimTimeText(std::chrono::seconds timeLeft) {
  const long long total = timeLeft.count() > 0 ? timeLeft.count() : 0;
  // For 3605 the parts are 1, 60 % 60 = 0 and 5, giving "1h 5s".
  const struct {
    long long amount;
    const char* unit;
  } parts[] = {{total / 3600, "h"}, {total / 60 % 60, "min"}, {total % 60, "s"}};
  std::string text;
  for (const auto& part : parts) {
    if (part.amount == 0) continue;
    if (!text.empty()) text += ' ';
    text += fmt::format("{}{}", part.amount, part.unit);
  }
  return text;
}

}  // namespace PelkoBase::Meta
