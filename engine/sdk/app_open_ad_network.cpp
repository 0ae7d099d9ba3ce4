/*
 * Tracks which ad units are ready and whether one is showing, passing requests to the driver,
 * whose Raise calls update that state before listeners run.
 */
#include "engine/sdk/app_open_ad_network.h"

#include <utility>

#include "engine/device/main_thread_queue.h"

namespace engine {

void AppOpenAdNetwork::LoadAppOpenAd(const std::string& adUnit) {
  if (driver_) driver_->OnLoadRequested(adUnit);
}

void AppOpenAdNetwork::ShowAppOpenAd(const std::string& adUnit) {
  // Erasing both tests and uses up readiness, so a repeated show stops here.
  if (!ready_.erase(adUnit)) return;
  showing_ = true;
  if (driver_) driver_->OnShowStarted(adUnit);
}

void AppOpenAdNetwork::RaiseLoaded(const std::string& adUnit) {
  ready_.insert(adUnit);
  onAdLoaded.Invoke(adUnit);
}

void AppOpenAdNetwork::RaiseHidden(const std::string& adUnit) {
  showing_ = false;
  onAdHidden.Invoke(adUnit);
}

void AppOpenAdNetwork::Post(std::function<void()> call) { MainThreadQueue::Of(runtime_).Post(std::move(call)); }

}  // namespace engine
