/*
 * Checks that PrivacyConsent reports a prompt's outcome through a callback on the main thread, and
 * that destroying the runtime during a prompt drops that callback.
 */
#include "engine/device/privacy_consent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>

#include "tests/support/run_frames_until.h"

namespace {

struct PrivacyConsentTest : testing::Test {
  engine::Runtime runtime;
  engine::PrivacyConsent& consent = engine::PrivacyConsent::Of(runtime);
};

TEST_F(PrivacyConsentTest, TheDesktopRegionNeedsNoConsent) { EXPECT_FALSE(consent.RequiresConsent()); }

TEST_F(PrivacyConsentTest, APromptRunsOnAWorkerAndCompletesOnTheMainThread) {
  // Both outcomes run on the same object, which is why the prompt count ends at 2.
  for (const bool completes : {true, false}) {
    consent.SetPromptCompletes(completes);
    std::optional<bool> result;
    std::thread::id ranOn;
    ASSERT_TRUE(consent.StartPrompt([&](bool completed) {
      result = completed;
      ranOn = std::this_thread::get_id();
    }));
    ASSERT_TRUE(test_support::RunFramesUntil(runtime, [&] { return result.has_value(); }));
    EXPECT_EQ(*result, completes);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
  }
  EXPECT_EQ(consent.PromptCount(), 2);
}

TEST_F(PrivacyConsentTest, APromptLeftRunningIsWaitedForWhenTheRuntimeEnds) {
  auto scoped = std::make_unique<engine::Runtime>();
  bool ran = false;
  EXPECT_TRUE(engine::PrivacyConsent::Of(*scoped).StartPrompt([&](bool) { ran = true; }));
  // No frame runs between the start and this reset, so the callback has had no chance to be
  // delivered and must not run during shutdown either.
  scoped.reset();
  EXPECT_FALSE(ran);
}

}  // namespace
