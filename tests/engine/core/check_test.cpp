/*
 * Checks that a failed check reports its condition and place and lets the caller take its fallback
 * path, and how the different handlers treat the report. Two small functions fail on demand, one
 * returning a value and one returning nothing. Fixture tests collect the reports in a list through
 * their own handler, while the others use the test main's handler or call the release and debug
 * handlers directly.
 */
#include "engine/core/check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/log_capture.h"

namespace {

using test_support::CountLog;
using test_support::ExpectErrorLog;

int Halve(int value, int* evaluations) {
  // The comma expression counts its own evaluations, so a macro that evaluated its condition twice
  // would show up as a count of 2.
  ENGINE_CHECK_OR_RETURN((++*evaluations, value % 2 == 0), -1);
  return value / 2;
}

void Append(std::vector<int>* list, int value) {
  ENGINE_CHECK_OR_RETURN(list != nullptr);
  list->push_back(value);
}

// Routes failures to a list for the length of a test, then puts the test main's handler back.
struct CheckTest : testing::Test {
  std::vector<std::string> failures;
  engine::CheckHandler previous;
  void Record() {
    // The handler captures this fixture, so it has to be replaced before the fixture is destroyed;
    // TearDown does that. A test that skips Record leaves previous empty, and nothing is put back.
    previous = engine::SetCheckHandler(
        [this](engine::CheckSite& site) { failures.push_back(engine::DescribeFailedCheck(site)); });
  }
  void TearDown() override {
    if (previous) engine::SetCheckHandler(std::move(previous));
  }
};

TEST_F(CheckTest, AHoldingCheckEvaluatesOnceAndGoesOn) {
  Record();
  int evaluations = 0;
  EXPECT_EQ(Halve(8, &evaluations), 4);
  EXPECT_EQ(evaluations, 1);
  EXPECT_TRUE(failures.empty());
}

TEST_F(CheckTest, AFailedCheckReportsItsConditionAndTakesTheSafePath) {
  Record();
  int evaluations = 0;
  EXPECT_EQ(Halve(7, &evaluations), -1);
  EXPECT_EQ(evaluations, 1);
  std::vector<int> list;
  Append(nullptr, 1);
  Append(&list, 2);
  EXPECT_EQ(list, (std::vector<int>{2}));
  ASSERT_EQ(failures.size(), 2u);
  // Only the start is compared, up to the colon after the file name, so moving the checks to other
  // lines doesn't break the test.
  EXPECT_EQ(failures[0].rfind("check failed: (++*evaluations, value % 2 == 0) (check_test.cpp:", 0), 0u);
  EXPECT_EQ(failures[1].rfind("check failed: list != nullptr (check_test.cpp:", 0), 0u);
}

TEST_F(CheckTest, TheCheckExpressionReadsAsTheCondition) {
  Record();
  int visited = 0;
  for (int* p : {&visited, static_cast<int*>(nullptr), &visited}) {
    if (!ENGINE_CHECK(p)) continue;
    ++*p;
  }
  // The null pointer in the middle is reported and skipped, and the two valid ones each add 1.
  EXPECT_EQ(visited, 2);
  EXPECT_EQ(failures.size(), 1u);
}

TEST(CheckHandlers, TheTestMainReportsEveryFailureAsAnErrorLine) {
  ExpectErrorLog("check failed: list != nullptr");
  ExpectErrorLog("check failed: list != nullptr");
  // Both failures come from the same check and still give two lines, unlike the release handler
  // below.
  Append(nullptr, 1);
  Append(nullptr, 2);
}

TEST(CheckHandlers, TheReleaseHandlerLogsEachSiteOnce) {
  engine::CheckSite first{"ready", "engine/x/a.cpp", 12};
  engine::CheckSite second{"count > 0", "b.cpp", 3};
  ExpectErrorLog("check failed: ready (a.cpp:12)");
  ExpectErrorLog("check failed: count > 0 (b.cpp:3)");
  // Three calls on two sites give two lines. The expected text also shows that the directories are
  // cut from the path.
  engine::LogFailedCheckOnce(first);
  engine::LogFailedCheckOnce(first);
  engine::LogFailedCheckOnce(second);
  EXPECT_EQ(CountLog(engine::LogLevel::Error, "check failed"), 2);
}

TEST(CheckHandlersDeathTest, TheDebugHandlerLogsThenStops) {
  engine::CheckSite site{"target != nullptr", "engine/core/event.h", 40};
  EXPECT_DEATH(
      {
        engine::SetLogHandler({});  // the default writes to stderr, where the death test looks
        engine::StopOnFailedCheck(site);
      },
      "error: check failed: target != nullptr \\(event.h:40\\)");
}

}  // namespace
