/*
 * Checks when the publisher SDK reports itself initialised: not before Initialize, then once,
 * after a scripted delay in real time. The fixture counts onInitialized events and steps the
 * runtime in half-second frames, so a delay turns into an exact number of frames. A delay must be
 * set before Initialize is called for the tests' frame counts to hold.
 */
#include "engine/sdk/publisher_sdk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/case_names.h"
#include "tests/support/log_capture.h"

namespace {

using engine::PublisherSdk;

constexpr double FRAME = 0.5;  // exact in binary, so frame counts are exact

struct RemoteConfigPublisherSdk : testing::Test {
  engine::Runtime runtime;
  PublisherSdk& sdk = PublisherSdk::Of(runtime);
  int events = 0;

  void SetUp() override {
    sdk.onInitialized.AddListener([this] { ++events; });
  }

  /// Frames run until the SDK reports initialised; -1 when it did not within `limit`.
  int FramesUntilInitialized(int limit = 40) {
    // The frame runs before the check, so 1 is the smallest answer. The default limit of 40 frames
    // covers 20 seconds.
    for (int frame = 1; frame <= limit; ++frame) {
      runtime.Frame(FRAME);
      if (sdk.IsInitialized()) return frame;
    }
    return -1;
  }
};

TEST_F(RemoteConfigPublisherSdk, WaitsForInitialize) {
  runtime.RunFrames(10, FRAME);
  EXPECT_FALSE(sdk.IsInitialized());
  EXPECT_EQ(events, 0);
}

struct DelayCase {
  double delay;
  int frames;  // of FRAME seconds each, counted from Initialize; -1: never
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DelayCase.
void PrintTo(const DelayCase& c, std::ostream* os) { *os << "delay " << c.delay; }

class RemoteConfigPublisherSdkDelays : public RemoteConfigPublisherSdk,
                                       public testing::WithParamInterface<DelayCase> {};

TEST_P(RemoteConfigPublisherSdkDelays, InitialisesAfterTheScriptedRealTime) {
  runtime.RunFrames(3, FRAME);            // the delay counts from Initialize, not from start-up
  runtime.GetClock().SetTimeScale(0.0f);  // real time: a paused game does not hold it back
  sdk.SetInitializationDelay(GetParam().delay);
  sdk.Initialize();
  EXPECT_EQ(FramesUntilInitialized(), GetParam().frames);
  EXPECT_EQ(events, GetParam().frames > 0 ? 1 : 0);
  runtime.RunFrames(3, FRAME);
  EXPECT_EQ(events, GetParam().frames > 0 ? 1 : 0) << "raised once";
}

// A delay ends at the first frame that reaches it: 3.0 s takes 6 frames of 0.5 s, while 3.1 s
// takes 7 because six only reach 3.0. Even a delay of 0 waits for one frame, and an infinite one
// never ends.
INSTANTIATE_TEST_SUITE_P(RemoteConfig, RemoteConfigPublisherSdkDelays,
                         testing::Values(DelayCase{0.0, 1}, DelayCase{0.4, 1}, DelayCase{3.0, 6}, DelayCase{3.1, 7},
                                         DelayCase{std::numeric_limits<double>::infinity(), -1}),
                         test_support::PrintedName());

TEST_F(RemoteConfigPublisherSdk, ASecondInitializeDoesNotRestartTheDelay) {
  sdk.SetInitializationDelay(2.0);
  sdk.Initialize();
  // 1.5 of the 2.0 seconds pass here, so one more frame is enough. Had the second Initialize
  // restarted the delay, it would take four.
  runtime.RunFrames(3, FRAME);
  sdk.Initialize();
  EXPECT_EQ(FramesUntilInitialized(), 1);
}

TEST_F(RemoteConfigPublisherSdk, RefusesADelayThatIsNotATime) {
  // A valid delay goes in first, so a refused one can be seen to leave it in place.
  sdk.SetInitializationDelay(1.0);
  for (double delay : {-1.0, std::nan("")}) {
    sdk.SetInitializationDelay(delay);
    EXPECT_EQ(sdk.InitializationDelay(), 1.0);
  }
  EXPECT_EQ(test_support::CountLog(engine::LogLevel::Warning, "initialisation delay"), 2);
}

}  // namespace
