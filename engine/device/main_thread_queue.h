#pragma once
// MainThreadQueue: hands work finished elsewhere (a worker thread, a platform
// callback) back to the main thread. Post may be called from any thread; the
// posted calls run on the main thread, inside a frame, at the first
// FrameStage::AfterUpdate step (before the routines) after they were posted,
// in the order posted, never inside Post. A call posted while the queue runs
// waits for the next frame. Calls still queued when the runtime ends are dropped.

#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/runtime.h"

namespace engine {

class MainThreadQueue final : public RuntimeService, public FrameSystem {
 public:
  explicit MainThreadQueue(Runtime& runtime);
  ~MainThreadQueue() override;
  MainThreadQueue(const MainThreadQueue&) = delete;
  MainThreadQueue& operator=(const MainThreadQueue&) = delete;

  static MainThreadQueue& Of(Runtime& runtime) { return runtime.Service<MainThreadQueue>(); }

  /// Thread-safe.
  void Post(std::function<void()> call);

  void Step(FrameStage stage) override;

 private:
  Runtime& runtime_;
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;  // under mutex_
};

}  // namespace engine
