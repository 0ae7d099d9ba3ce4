#pragma once
// AdSimulation: the phone's ad services, simulated. It drives MediationAds and
// AppOpenAdNetwork from AdSimulationSettings; the program always runs it, a
// bare Runtime (unit tests) has none unless the test starts one.
//
// Everything runs on real time (Clock::RealTime), so it goes on while the game
// holds its time scale at 0 under a full-screen ad. It steps at
// FrameStage::AfterUpdate, after the MainThreadQueue, and every event it
// raises runs on the main thread: load results at once in its step, show
// results and terminal events posted to the next frame step.
//
//   - Start sets the publisher SDK's initialisation delay. Once the SDK is
//     initialised the simulation keeps one interstitial and one rewarded video
//     loading: each load takes `latency`, fills with the share `fill`, and a
//     failed load (onInterstitialLoadFailed for an interstitial) tries again
//     after `retry`. The next ad of a kind loads once its card has left.
//   - Banner: a load request loads like the others (after the SDK is up, and
//     retried after a failure with onBannerLoadFailed); the banner is on
//     screen while it is loaded and shown, announced with screen presented and
//     dismissed (posted).
//   - A show the core accepts fails with the share `failure` (show failed,
//     posted); otherwise the card goes on screen with its countdown and
//     opened (interstitial) or started (rewarded video) is posted.
//   - A card's end: an interstitial or app-open card closes when its
//     countdown ends (timer) or at its close button, shown when the countdown
//     ends (button). A rewarded video earns its reward when its countdown ends;
//     its close button is always there, and a close before then earns nothing.
//     The terminal events are posted in `order`: reward-first posts the reward
//     when it is earned and the close at the close; close-first posts the close,
//     and the reward one frame step after it.
//   - App-open ads load by ad unit like the others (no SDK wait); a shown one
//     is hidden (onAdHidden, posted) when its card closes.
//   - One card at a time: a show while a card is up fails (an app-open ad is
//     hidden at once, unseen). While a card is up, finger events are blocked
//     (Fingers::SetBlocked) and its veil takes every finger from the game's UI.
// Random draws (fill, failure) come from the simulation's own generator
// seeded with `seed`, never the runtime's global one.

#include <map>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/ad_banner_view.h"
#include "engine/sdk/ad_card_view.h"
#include "engine/sdk/ad_simulation_settings.h"
#include "engine/sdk/app_open_ad_network.h"
#include "engine/sdk/mediation_ads.h"

namespace engine {

class AdSimulation final : public RuntimeService,
                           public FrameSystem,
                           public MediationAdsDriver,
                           public AppOpenAdDriver {
 public:
  /// The reward a watched rewarded video grants.
  static constexpr const char* REWARD_NAME = "reward";
  static constexpr int REWARD_AMOUNT = 1;
  /// The load-failed error.
  static constexpr const char* NO_FILL = "No fill";

  explicit AdSimulation(Runtime& runtime);
  ~AdSimulation() override;
  AdSimulation(const AdSimulation&) = delete;
  AdSimulation& operator=(const AdSimulation&) = delete;

  static AdSimulation& Of(Runtime& runtime) { return runtime.Service<AdSimulation>(); }

  /// Takes over both ad services' drivers with these settings. Call once, at start-up.
  void Start(const AdSimulationSettings& settings);

  /// What is on screen, for tests.
  const AdCardView& Card() const { return card_; }
  const AdBannerView& Banner() const { return banner_; }
  bool IsCardShown() const { return current_.has_value(); }

  void Step(FrameStage stage) override;

  // MediationAdsDriver
  void OnBannerLoadRequested(BannerPosition position) override;
  void OnBannerShowRequested() override;
  void OnBannerHideRequested() override;
  void OnShowStarted(FullScreenAdKind kind, const std::string& placement) override;
  // AppOpenAdDriver
  void OnLoadRequested(const std::string& adUnit) override;
  void OnShowStarted(const std::string& adUnit) override;

 private:
  enum class CardKind { Interstitial, RewardedVideo, AppOpen };

  /// One ad loading: idle, loading until dueAt, or waiting until dueAt to retry.
  struct Loader {
    enum class State { Idle, Loading, Retrying };
    State state = State::Idle;
    double dueAt = 0.0;
  };

  struct CardOnScreen {
    CardKind kind;
    std::string name;  // the placement, or the app-open ad unit
    double shownAt = 0.0;
    double duration = 0.0;
    bool countdownOver = false;
  };

  double Now() const;
  /// A uniform draw in [0, 1): a share s comes up when the draw is below s.
  double Draw();

  /// Starts or finishes the loader's load; true when a load finished this step, with its fill in `filled`.
  bool StepLoader(Loader& loader, bool& filled);
  void StepFullScreenLoads();
  void StepBanner();
  void StepAppOpenLoads();
  void StepCard();

  void ShowCard(CardKind kind, const std::string& name);
  void EndCountdown();
  void CloseCard();
  void PostReward(const std::string& placement);
  void UpdateBannerOnScreen();

  Runtime& runtime_;
  AdSimulationSettings settings_;
  Random random_;
  bool started_ = false;

  Loader interstitial_;
  Loader rewarded_;
  std::map<std::string, Loader, std::less<>> appOpen_;

  std::optional<BannerPosition> bannerPosition_;  // none: no banner asked for
  Loader bannerLoad_;
  bool bannerLoaded_ = false;
  bool bannerWanted_ = false;
  bool bannerOnScreen_ = false;

  std::optional<CardOnScreen> current_;
  AdCardView card_;
  AdBannerView banner_;
  ScopedConnection closeClicked_;
};

}  // namespace engine
