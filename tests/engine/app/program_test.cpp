// The moneyrun program as a player or CI would start it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

int RunProgram(const std::string& arguments) {
  const std::string command = std::string(MONEYRUN_BINARY) + " " + arguments + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProgramTest, HeadlessRunOfTheContentSceneExitsZero) {
  test_support::TempDir data;
  EXPECT_EQ(RunProgram("--headless --frames 60 --content " MONEYRUN_CONTENT_DIR " --data-dir " + data.Path().string()),
            0);
}

TEST(ProgramTest, UsageErrorsExitTwo) {
  EXPECT_EQ(RunProgram("--bogus"), 2);
  EXPECT_EQ(RunProgram("--headless --frames many"), 2);
}

TEST(ProgramTest, MissingContentFolderExitsOne) {
  EXPECT_EQ(RunProgram("--headless --frames 1 --content /nonexistent/content"), 1);
}

TEST(ProgramTest, AMissingSceneIsAnErrorAndFailsTheHeadlessRun) {
  test_support::TempDir data;
  EXPECT_EQ(RunProgram("--headless --frames 1 --scene NoSuchScene --content " MONEYRUN_CONTENT_DIR " --data-dir " +
                       data.Path().string()),
            1);
}

}  // namespace
