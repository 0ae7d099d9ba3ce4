#pragma once
// StoreReview: the store's in-app review, in two asynchronous steps.
//
//   review.RequestReviewFlow([](std::optional<ReviewFlow> flow) { ... });  // none: the request failed
//   review.LaunchReviewFlow(*flow, [](bool ok) { ... });
//
// Both complete later on the main thread (MainThreadQueue: the next frame's
// AfterUpdate step), never inside the call. A flow comes from a successful
// request and is launched once: launching it again, or a flow this service
// never issued, fails.
//
// The desktop has no store, so this is a stand-in with the real shape: by
// default a request succeeds and a launch succeeds without showing anything
// (a real store may also show nothing; callers never learn whether a review
// was written). SetOutcomes scripts either step to fail.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>

#include "engine/scene/runtime.h"

namespace engine {

class MainThreadQueue;

/// The handle of one review flow, valid for one launch.
struct ReviewFlow {
  std::uint64_t id = 0;
};

class StoreReview final : public RuntimeService {
 public:
  using RequestDone = std::function<void(std::optional<ReviewFlow> flow)>;
  using LaunchDone = std::function<void(bool succeeded)>;

  struct Outcomes {
    bool requestSucceeds = true;
    bool launchSucceeds = true;
  };

  explicit StoreReview(Runtime& runtime);
  static StoreReview& Of(Runtime& runtime) { return runtime.Service<StoreReview>(); }

  void RequestReviewFlow(RequestDone done);
  void LaunchReviewFlow(ReviewFlow flow, LaunchDone done);

  /// Applies to steps started from now on.
  void SetOutcomes(Outcomes outcomes) { outcomes_ = outcomes; }
  /// Review flows launched successfully so far.
  int LaunchedCount() const { return launched_; }

 private:
  MainThreadQueue& queue_;
  Outcomes outcomes_;
  std::uint64_t nextId_ = 1;
  std::set<std::uint64_t> issued_;  // flows requested and not launched yet
  int launched_ = 0;
};

}  // namespace engine
