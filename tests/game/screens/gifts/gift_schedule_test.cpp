// The levels whose end offers the gift box, by the remote settings.

#include "game/screens/gifts/gift_schedule.h"

#include <gtest/gtest.h>

namespace {

struct ScheduleCase {
  int level;
  GiftSchedule::Rules rules;
  bool due;
};

TEST(GiftSchedule, OffersTheGiftFromTheFirstLevelEveryOccurenceLevels) {
  const GiftSchedule::Rules defaults;
  const ScheduleCase cases[] = {
      {2, defaults, false},  // below the first level
      {3, defaults, true},
      {4, defaults, false},
      {8, defaults, true},
      {13, defaults, true},
      {8, {.giftSetting = 1}, true},
      {8, {.giftSetting = 2}, false},  // the gift setting turns it off
      {3, {.giftSetting = 3}, false},
      {3, {.useCityBuilder = true}, false},
      {8, {.useCityBuilder = true}, false},
      // An occurence of 0 is a content error: the first level only, no division by it.
      {3, {.occurence = 0}, true},
      {8, {.occurence = 0}, false},
  };
  for (const ScheduleCase& c : cases) {
    EXPECT_EQ(GiftSchedule::Due(c.level, c.rules), c.due)
        << "level " << c.level << ", occurence " << c.rules.occurence << ", setting " << c.rules.giftSetting
        << ", city builder " << c.rules.useCityBuilder;
  }
}

}  // namespace
