/*
 * Times a freeze by the real clock, since game time stands still at scale 0.
 */
#include "game/ads/time_freeze_watchdog.h"

#include <utility>

#include "engine/core/log.h"

namespace Ads {

void TimeFreezeWatchdog::Arm(const engine::Clock& clock, std::string what) {
  armedAt = clock.RealTime();
  watched = std::move(what);
}

bool TimeFreezeWatchdog::Check(engine::Clock& clock) {
  if (!armedAt || clock.RealTime() - *armedAt < LIMIT) return false;
  // Disarmed first, so the next Check returns false until Arm is called again.
  armedAt.reset();
  engine::Log::Error("Ads: the {} sent no end within {} s of real time; the game's time runs again", watched, LIMIT);
  clock.SetTimeScale(1.0f);
  return true;
}

}  // namespace Ads
