#include "engine/sdk/publisher_sdk.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {
// Reported before the routines resume, so a routine polling the flag sees it in the same frame.
constexpr int READY_ORDER = -10;
}  // namespace

PublisherSdk::PublisherSdk(Runtime& runtime) : runtime_(runtime) {
  runtime_.AddFrameSystem(FrameStage::AfterUpdate, *this, READY_ORDER);
}

PublisherSdk::~PublisherSdk() { runtime_.RemoveFrameSystem(*this); }

void PublisherSdk::SetInitializationDelay(double realSeconds) {
  if (std::isnan(realSeconds) || realSeconds < 0.0) {
    Log::Warning("Publisher SDK: initialisation delay {} refused; it stays {}", realSeconds, delay_);
    return;
  }
  delay_ = realSeconds;
}

void PublisherSdk::Initialize() {
  if (started_) return;
  started_ = true;
  startedAt_ = runtime_.GetClock().RealTime();
}

void PublisherSdk::Step(FrameStage) {
  if (!IsInitializing() || runtime_.GetClock().RealTime() - startedAt_ < delay_) return;
  initialized_ = true;
  onInitialized.Invoke();
}

}  // namespace engine
