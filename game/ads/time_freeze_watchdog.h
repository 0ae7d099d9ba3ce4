#pragma once
// TimeFreezeWatchdog: the guard on a full-screen ad's time freeze. The ads
// facade arms it when it sets the game's time scale to 0 for an ad and disarms
// it at the ad's end. An ad service that never sends the end would leave the
// game frozen for good: once the watchdog has been armed for LIMIT seconds of
// real time, Check logs an error line, sets the time scale back to 1 and
// reports the expiry, so that the facade can end the ad as failed.

#include <optional>
#include <string>

#include "engine/core/clock.h"

namespace Ads {

class TimeFreezeWatchdog final {
 public:
  static constexpr double LIMIT = 60.0;

  /// Starts the watch at the clock's real time; `what` names the ad in the error line.
  void Arm(const engine::Clock& clock, std::string what);
  void Disarm() { armedAt.reset(); }
  bool IsArmed() const { return armedAt.has_value(); }

  /// True (once) when the limit has passed since Arm: the time scale is then back at 1.
  bool Check(engine::Clock& clock);

 private:
  std::optional<double> armedAt;
  std::string watched;
};

}  // namespace Ads
