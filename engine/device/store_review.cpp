/*
 * Issues numbered flows and spends them on launch, posting each result to the main-thread queue.
 */
#include "engine/device/store_review.h"

#include <utility>

#include "engine/device/main_thread_queue.h"

namespace engine {

StoreReview::StoreReview(Runtime& runtime) : queue_(MainThreadQueue::Of(runtime)) {}

void StoreReview::RequestReviewFlow(RequestDone done) {
  std::optional<ReviewFlow> flow;
  if (outcomes_.requestSucceeds) {
    flow = ReviewFlow{nextId_++};
    issued_.insert(flow->id);
  }
  queue_.Post([done = std::move(done), flow] {
    if (done) done(flow);
  });
}

void StoreReview::LaunchReviewFlow(ReviewFlow flow, LaunchDone done) {
  // Erasing comes before the outcome is looked at, so a launch scripted to fail still uses up its
  // flow.
  const bool known = issued_.erase(flow.id) > 0;
  const bool succeeded = known && outcomes_.launchSucceeds;
  if (succeeded) ++launched_;
  queue_.Post([done = std::move(done), succeeded] {
    if (done) done(succeeded);
  });
}

}  // namespace engine
