/*
 * Decides from the level number and the rules alone whether a gift is due.
 */
#include "game/screens/gifts/gift_schedule.h"

#include <cstdint>

namespace GiftSchedule {

bool Due(int level, const Rules& rules) {
  if (rules.useCityBuilder || level < rules.firstLevel || rules.giftSetting >= 2) return false;
  // With firstLevel 3 and occurence 5, level 13 gives 10 and 10 % 5 == 0, so it is due; level 14
  // gives 11 and is not. The 64-bit difference cannot overflow.
  const std::int64_t since = std::int64_t{level} - rules.firstLevel;
  return rules.occurence == 0 ? since == 0 : since % rules.occurence == 0;
}

}  // namespace GiftSchedule
