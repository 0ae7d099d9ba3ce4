#pragma once
// A device clock that starts at a given instant and moves with the runtime's
// real time, so a headless run with --now replays frame for frame.

#include "engine/core/clock.h"
#include "engine/core/date_time.h"

namespace engine::app {

class FrameDrivenDeviceClock final : public DeviceClock {
 public:
  FrameDrivenDeviceClock(DateTime start, const Clock& clock) : start_(start), clock_(clock) {}
  DateTime Now() const override {
    DateTime now = start_;
    now.utc += std::chrono::milliseconds(static_cast<std::int64_t>(clock_.RealTime() * 1000.0));
    return now;
  }

 private:
  DateTime start_;
  const Clock& clock_;
};

}  // namespace engine::app
