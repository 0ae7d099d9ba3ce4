#include "engine/device/main_thread_queue.h"

#include <utility>

namespace engine {

namespace {
// Before the routines resume, so a routine waiting on a completion sees it this frame.
constexpr int DELIVERY_ORDER = -10;
}  // namespace

MainThreadQueue::MainThreadQueue(Runtime& runtime) : runtime_(runtime) {
  runtime_.AddFrameSystem(FrameStage::AfterUpdate, *this, DELIVERY_ORDER);
}

MainThreadQueue::~MainThreadQueue() { runtime_.RemoveFrameSystem(*this); }

void MainThreadQueue::Post(std::function<void()> call) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(call));
}

void MainThreadQueue::Step(FrameStage /*stage*/) {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(mutex_);
    due.swap(pending_);
  }
  for (std::function<void()>& call : due) {
    if (call) call();
  }
}

}  // namespace engine
