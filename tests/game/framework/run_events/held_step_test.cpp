#include "game/framework/run_events/held_step.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Each case is a script run against one step: 'h' takes a hold, a digit lets
// that hold (by order taken) go, 'u' is the raiser's RunUnlessHeld. The log
// records the hold hook and the step with whether it was held.
struct Case {
  const char* name;
  const char* script;
  std::vector<std::string> log;
};

class HeldStepScripts : public testing::TestWithParam<Case> {};

TEST_P(HeldStepScripts, TheStepRunsOnceWhenNothingHoldsIt) {
  const Case& c = GetParam();
  std::vector<std::string> log;
  HeldStep step([&log](bool held) { log.push_back(held ? "step held" : "step"); }, [&log] { log.push_back("hold"); });
  std::vector<std::function<void()>> releases;
  for (const char* op = c.script; *op; ++op) {
    if (*op == 'h') {
      releases.push_back(step.Hold());
    } else if (*op == 'u') {
      step.RunUnlessHeld();
    } else {
      releases.at(static_cast<std::size_t>(*op - '0'))();
    }
    log.push_back(std::string(1, *op));
  }
  EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, HeldStepScripts,
    testing::Values(Case{"NoHold", "u", {"step", "u"}},
                    Case{"ReleasedLater", "hu0", {"hold", "h", "u", "step held", "0"}},
                    // An ad that cannot show lets go inside the raise: the step waits for the raise to end.
                    Case{"ReleasedInsideTheRaise", "h0u", {"hold", "h", "0", "step held", "u"}},
                    Case{"TwoHoldsWaitForTheLast", "hhu01", {"hold", "h", "h", "u", "0", "step held", "1"}},
                    Case{"AReleaseCountsOnce", "hhu001", {"hold", "h", "h", "u", "0", "0", "step held", "1"}},
                    Case{"NothingRunsAfterTheStep", "hu00u", {"hold", "h", "u", "step held", "0", "0", "u"}}),
    [](const testing::TestParamInfo<Case>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(HeldStep, ACopiedReleaseLetsGoOnceBetweenItsCopies) {
  int runs = 0;
  HeldStep step([&runs](bool) { ++runs; });
  const std::function<void()> release = step.Hold();
  const std::function<void()> copy = release;
  std::function<void()> second = step.Hold();
  step.RunUnlessHeld();
  release();
  copy();
  EXPECT_EQ(runs, 0) << "the second hold is still open";
  second();
  EXPECT_EQ(runs, 1);
}

}  // namespace
