#pragma once
// AppOpenAdNetwork: the ad network's app-open ads, by ad unit: load, ready,
// show, and the loaded and hidden events. Like MediationAds, what loads and
// when a shown ad is dismissed comes from a driver (the ad simulation in the
// program, a test's own in tests); with no driver nothing loads.
//
// A show of an unready unit does nothing; a show of a ready one uses the ad up
// (the unit is no longer ready) and tells the driver, which later raises
// onAdHidden when the ad is dismissed. Events run on the main thread.

#include <functional>
#include <set>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/runtime.h"

namespace engine {

class AppOpenAdDriver {
 public:
  virtual void OnLoadRequested(const std::string& /*adUnit*/) {}
  virtual void OnShowStarted(const std::string& /*adUnit*/) {}

 protected:
  ~AppOpenAdDriver() = default;
};

class AppOpenAdNetwork final : public RuntimeService {
 public:
  explicit AppOpenAdNetwork(Runtime& runtime) : runtime_(runtime) {}
  AppOpenAdNetwork(const AppOpenAdNetwork&) = delete;
  AppOpenAdNetwork& operator=(const AppOpenAdNetwork&) = delete;

  static AppOpenAdNetwork& Of(Runtime& runtime) { return runtime.Service<AppOpenAdNetwork>(); }

  // What the game calls.
  void LoadAppOpenAd(const std::string& adUnit);
  bool IsAppOpenAdReady(const std::string& adUnit) const { return ready_.contains(adUnit); }
  void ShowAppOpenAd(const std::string& adUnit);
  /// An app-open ad is on screen.
  bool IsShowing() const { return showing_; }

  Event<const std::string&> onAdLoaded;  // ad unit
  Event<const std::string&> onAdHidden;  // ad unit

  // What the driver calls.
  void SetDriver(AppOpenAdDriver* driver) { driver_ = driver; }
  /// Marks the unit loaded and raises onAdLoaded now.
  void RaiseLoaded(const std::string& adUnit);
  /// Takes the ad off the screen and raises onAdHidden now.
  void RaiseHidden(const std::string& adUnit);
  /// Runs the call on the main thread at the next frame step (MainThreadQueue).
  void Post(std::function<void()> call);

 private:
  Runtime& runtime_;
  AppOpenAdDriver* driver_ = nullptr;
  std::set<std::string, std::less<>> ready_;
  bool showing_ = false;
};

}  // namespace engine
