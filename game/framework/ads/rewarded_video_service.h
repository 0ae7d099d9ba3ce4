#pragma once
// RewardedVideoService: what the UI kit's rewarded-video buttons (items, gifts,
// the chest room) show their videos through. The game provides one
// implementation for the process; the buttons reach it through GameServices.
// Events are raised on the main thread, each only when it has listeners.

#include <string>

#include "game/framework/ads/facade_event.h"

namespace PelkoBase {

class RewardedVideoService {
 public:
  virtual ~RewardedVideoService() = default;

  virtual bool IsRewardedVideoAdAvailable() const = 0;
  /// A video requested through this service is on screen.
  virtual bool IsRewardedVideoAdShowing() const = 0;
  /// The placement of the current or last requested video; empty after a close or a show failure.
  virtual std::string CurrentRewardedVideoAdPlacement() const = 0;
  /// Reports that a video is offered at the placement, then raises OnRewardedVideoAdSuggested.
  virtual void InformAdVideoSuggested(const std::string& placement) = 0;
  /// Starts a video for the placement; false when it cannot start now.
  virtual bool ShowRewardedVideo(const std::string& placement) = 0;

  // Each with the placement of the video unless said otherwise.
  FacadeEvent<RewardedVideoService, std::string> OnRewardedVideoAdSuggested;
  FacadeEvent<RewardedVideoService, std::string> OnRewardedVideoAdStarted;
  FacadeEvent<RewardedVideoService, std::string> OnRewardedVideoAdOpened;  // part of the kit's contract; unused here
  FacadeEvent<RewardedVideoService, std::string> OnRewardedVideoAdClicked;
  /// The reward's name, its amount, the placement.
  FacadeEvent<RewardedVideoService, std::string, int, std::string> OnRewardedVideoAdRewarded;
  FacadeEvent<RewardedVideoService, std::string> OnRewardedVideoAdClosed;
  FacadeEvent<RewardedVideoService, std::string> OnRewardedVideoAdShowFailed;
  FacadeEvent<RewardedVideoService, bool> OnRewardedVideoAdShowingChanged;  // part of the kit's contract; unused here
  FacadeEvent<RewardedVideoService, bool> OnRewardedVideoAvailabilityChanged;

 protected:
  /// Raises the event when it has listeners.
  template <class... Args, class... Values>
  static void Raise(FacadeEvent<RewardedVideoService, Args...>& event, const Values&... values) {
    if (event.HasListeners()) event.event.Invoke(values...);
  }
};

}  // namespace PelkoBase
