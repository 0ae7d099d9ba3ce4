// The program started at a level: every level of the first sixty builds in a
// headless run of the main scene without an error line, and says what it built.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_names.h"
#include "tests/support/program_run.h"

namespace {

// The exit code starts at -1, so an unfilled result can pass neither for success (0) nor for a
// usage error (2).
struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

ProgramRun RunProgram(const std::string& arguments) {
  const test_support::ProgramRun run = test_support::RunMoneyrun(arguments);
  // The error text follows the standard output, so a search finds a message on either stream, but
  // the order between the two is lost.
  return {run.exitCode, run.out + run.err};
}

class RunModeProgramLevel : public testing::TestWithParam<int> {};

TEST_P(RunModeProgramLevel, BuildsWithoutAnErrorLine) {
  const int level = GetParam();
  const ProgramRun run = RunProgram(
      fmt::format("--headless --scene Main --frames 5 --level {} --content {}", level, MONEYRUN_CONTENT_DIR));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The words after the number keep level 1 from matching a line about level 10. The text stops
  // inside the quoted path, so any asset under Levels/ will do.
  EXPECT_NE(run.output.find(fmt::format("LevelMode: level {} built from \"Levels/", level)), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("in world \"Worlds/"), std::string::npos) << run.output;
}

// Range leaves out its end, so this runs levels 1 to 60, each as a program run of its own.
INSTANTIATE_TEST_SUITE_P(FirstSixty, RunModeProgramLevel, testing::Range(1, 61), test_support::PrintedName());

TEST(RunModeProgram, ALevelOutsideOneToAMillionOrMissingIsAUsageError) {
  // The first two lie just outside the range, the third is the largest 32-bit int, the fourth is
  // no number and the last gives no value at all.
  for (const char* arguments : {"--headless --frames 1 --level 0", "--headless --frames 1 --level 1000001",
                                "--headless --frames 1 --level 2147483647", "--headless --frames 1 --level x",
                                "--headless --frames 1 --level"}) {
    SCOPED_TRACE(arguments);
    const ProgramRun run = RunProgram(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--level"), std::string::npos) << run.output;
  }
}

TEST(RunModeProgram, HelpListsTheStartLevel) {
  const ProgramRun run = RunProgram("--help");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find("--level N"), std::string::npos) << run.output;
}

}  // namespace
