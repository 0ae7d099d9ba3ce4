#pragma once
// PublisherSdk: the publisher SDK's start-up, as far as the game sees it: an
// Initialize call at boot and an initialised flag and event.
//
// The stand-in reports initialised a scripted number of real seconds after
// Initialize (0 by default: at the next frame step), on the main thread in a
// frame step (AfterUpdate, before the routines). An infinite delay stands for
// an SDK that never starts.

#include "engine/core/event.h"
#include "engine/scene/runtime.h"

namespace engine {

class PublisherSdk final : public RuntimeService, public FrameSystem {
 public:
  explicit PublisherSdk(Runtime& runtime);
  ~PublisherSdk() override;
  PublisherSdk(const PublisherSdk&) = delete;
  PublisherSdk& operator=(const PublisherSdk&) = delete;

  static PublisherSdk& Of(Runtime& runtime) { return runtime.Service<PublisherSdk>(); }

  /// Real seconds from Initialize to initialised. Negative or NaN is refused
  /// (a warning; the delay stays as it was). Set it before Initialize.
  void SetInitializationDelay(double realSeconds);
  double InitializationDelay() const { return delay_; }

  /// Starts the SDK; a second call does nothing.
  void Initialize();
  bool IsInitializing() const { return started_ && !initialized_; }
  bool IsInitialized() const { return initialized_; }
  Event<> onInitialized;

  void Step(FrameStage stage) override;

 private:
  Runtime& runtime_;
  double delay_ = 0.0;
  double startedAt_ = 0.0;
  bool started_ = false;
  bool initialized_ = false;
};

}  // namespace engine
