/*
 * Drives the two steps of a store review, request then launch, whose callbacks must run during the
 * next frame and not inside the call. The fixture's helpers start a step, run one frame and hand
 * back the answer, so the tests read as plain sequential code. The launched count is expected to
 * grow only when a launch succeeds.
 */
#include "engine/device/store_review.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct StoreReviewTest : testing::Test {
  /// Requests a flow and runs the frame that completes the request.
  std::optional<engine::ReviewFlow> Request() {
    bool done = false;
    std::optional<engine::ReviewFlow> flow;
    review.RequestReviewFlow([&](std::optional<engine::ReviewFlow> answer) {
      done = true;
      flow = answer;
    });
    EXPECT_FALSE(done) << "completes later, never inside the call";
    runtime.Frame(1.0 / 60.0);
    EXPECT_TRUE(done);
    return flow;
  }
  /// Launches the flow and runs the frame that completes it.
  std::optional<bool> Launch(engine::ReviewFlow flow) {
    // Stays empty if the callback never runs, so a missing answer differs from a reported false.
    std::optional<bool> result;
    review.LaunchReviewFlow(flow, [&](bool succeeded) { result = succeeded; });
    EXPECT_FALSE(result.has_value()) << "completes later, never inside the call";
    runtime.Frame(1.0 / 60.0);
    return result;
  }

  engine::Runtime runtime;
  engine::StoreReview& review = engine::StoreReview::Of(runtime);
};

TEST_F(StoreReviewTest, ByDefaultARequestedFlowLaunchesOnce) {
  const std::optional<engine::ReviewFlow> flow = Request();
  ASSERT_TRUE(flow.has_value());
  EXPECT_EQ(Launch(*flow), true);
  // The first launch used the flow up, so launching it again fails and the count stays at 1.
  EXPECT_EQ(Launch(*flow), false);
  EXPECT_EQ(review.LaunchedCount(), 1);
}

TEST_F(StoreReviewTest, ScriptedFailuresFailEachStep) {
  review.SetOutcomes({.requestSucceeds = false, .launchSucceeds = true});
  EXPECT_FALSE(Request().has_value());

  review.SetOutcomes({.requestSucceeds = true, .launchSucceeds = false});
  const std::optional<engine::ReviewFlow> flow = Request();
  ASSERT_TRUE(flow.has_value());
  EXPECT_EQ(Launch(*flow), false);
  EXPECT_EQ(review.LaunchedCount(), 0);
}

TEST_F(StoreReviewTest, AFlowItNeverIssuedFails) { EXPECT_EQ(Launch(engine::ReviewFlow{42}), false); }

}  // namespace
