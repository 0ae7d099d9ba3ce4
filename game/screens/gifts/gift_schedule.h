#pragma once
// GiftSchedule: the levels whose end offers the gift box: from firstLevel on,
// every occurence levels, while the remote gift setting is below 2 and the city
// builder is off. An occurence of 0 (a content error, reported at load) offers
// it at firstLevel only, never dividing by it.

namespace GiftSchedule {

struct Rules {
  int firstLevel = 3;
  int occurence = 5;
  int giftSetting = 0;
  bool useCityBuilder = false;
};

/// The gift is due at the end of `level` (the level just played).
bool Due(int level, const Rules& rules);

}  // namespace GiftSchedule
