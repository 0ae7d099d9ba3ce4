// The program played by its bot, as CI and a balance check start it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace {

struct ProgramRun {
  int exitCode = -1;
  std::vector<std::string> lines;  // the standard output
};

ProgramRun Autoplay(const std::string& flags) {
  const test_support::ProgramRun program = test_support::RunMoneyrun(
      "--headless --autoplay --now 2026-03-14T10:00:00+01:00 --content " MONEYRUN_CONTENT_DIR " " + flags);
  ProgramRun run;
  run.exitCode = program.exitCode;
  std::istringstream out(program.out);
  for (std::string line; std::getline(out, line);) run.lines.push_back(line);
  return run;
}

TEST(AutoplayProgramTest, ThreeLevelsPrintThreeSummaryLinesAndExitZero) {
  const ProgramRun run = Autoplay("--levels 3 --seed 5");
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), 3u);
  for (const std::string& line : run.lines) {
    EXPECT_THAT(line,
                testing::MatchesRegex("level [0-9]+: (goal|vehicle|failed), money [0-9]+, gates [0-9]+, (no )?island"));
  }
}

TEST(AutoplayProgramTest, TheSameSeedPlaysTheSameLevels) {
  const ProgramRun first = Autoplay("--levels 2 --seed 9 --gate seeded --revive no");
  const ProgramRun second = Autoplay("--levels 2 --seed 9 --gate seeded --revive no");
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.lines, second.lines);
}

TEST(AutoplayProgramTest, ABotFlagWithAWrongValueIsAUsageError) {
  EXPECT_EQ(Autoplay("--levels 1 --gate middle").exitCode, 2);
  EXPECT_EQ(Autoplay("--levels 1 --revive maybe").exitCode, 2);
}

}  // namespace
