// The program played by its bot with a remote-configuration file: a remote
// value outside what the game can play reads as its default, so the level
// still ends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

struct ProgramRun {
  int exitCode = -1;
  std::vector<std::string> lines;  // the standard output
  std::string log;                 // the standard error
};

ProgramRun AutoplayOneLevel(const std::string& remoteConfig) {
  test_support::TempDir data;
  const std::string remote = (data / "remote.json").string();
  std::ofstream(remote) << remoteConfig;
  const std::string out = (data / "stdout.txt").string();
  const std::string err = (data / "stderr.txt").string();
  const std::string command = std::string("SDL_AUDIODRIVER=dummy ") + MONEYRUN_BINARY +
                              " --headless --autoplay --levels 1 --seed 4 --now 2026-03-14T10:00:00+01:00"
                              " --content " MONEYRUN_CONTENT_DIR " --data-dir " +
                              data.Path().string() + " --remote-config " + remote + " >" + out + " 2>" + err;
  const int status = std::system(command.c_str());
  ProgramRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream lines(out);
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  std::stringstream log;
  log << std::ifstream(err).rdbuf();
  run.log = log.str();
  return run;
}

class RemoteConfigProgramSpeed : public testing::TestWithParam<const char*> {};

TEST_P(RemoteConfigProgramSpeed, AnUnplayableSpeedReadsItsDefaultAndTheLevelEnds) {
  const ProgramRun run = AutoplayOneLevel(std::string(R"({"F_BASE_SPEED_MULTIPLIER": )") + GetParam() + "}");
  EXPECT_EQ(run.exitCode, 0) << run.log;
  ASSERT_EQ(run.lines.size(), 1u) << run.log;
  // GoogleTest's regular expressions rather than <regex>: GCC 12 warns, wrongly, of an uninitialised
  // std::function inside libstdc++'s regex compiler at -O2, which fails a -Werror build.
  EXPECT_THAT(run.lines[0],
              testing::MatchesRegex(
                  "level [0-9]+: (goal|vehicle|failed), money [0-9]+, banked [0-9]+, gates [0-9]+, (no )?island, "
                  "items [0-9]+"));
  EXPECT_NE(run.log.find("\"F_BASE_SPEED_MULTIPLIER\" holds"), std::string::npos) << run.log;
}

INSTANTIATE_TEST_SUITE_P(RemoteConfigProgram, RemoteConfigProgramSpeed, testing::Values("0", "-1", "1e-30", "50"));

}  // namespace
