// The moneyrun program as a player or CI would start it.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

int RunProgram(const std::string& arguments, const std::string& output = "/dev/null") {
  const std::string command = std::string(MONEYRUN_BINARY) + " " + arguments + " >" + output + " 2>&1";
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

// A launch from the boot scene as a player starts it, with the device clock fixed.
int BootRun(const test_support::TempDir& data, const std::string& now, const std::string& output = "/dev/null") {
  return RunProgram(
      "--headless --frames 600 --now " + now + " --content " MONEYRUN_CONTENT_DIR " --data-dir " + data.Path().string(),
      output);
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game's own error lines ("error: ..."), not what a library prints to stderr
// (the sound library's "ALSA lib ... returned error: ..." for one).
int CountErrorLines(const std::string& output) {
  std::istringstream lines(output);
  int errors = 0;
  for (std::string line; std::getline(lines, line);) errors += line.starts_with("error: ") ? 1 : 0;
  return errors;
}

nlohmann::json SavedRecord(const test_support::TempDir& data) {
  return nlohmann::json::parse(ReadText(data / "savegame.json"), nullptr, false).value("SaveData100", nlohmann::json());
}

TEST(BootProgramTest, TheSaveIsWrittenOnQuitAndCarriedIntoTheNextLaunch) {
  test_support::TempDir data;
  ASSERT_EQ(BootRun(data, "2026-03-14T10:00:00.000+02:00"), 0);
  nlohmann::json record = SavedRecord(data);
  ASSERT_TRUE(record.is_object()) << ReadText(data / "savegame.json");
  EXPECT_EQ(record["level"], 1);
  const std::string created = record.value("lastIdleClaim", "");
  EXPECT_TRUE(created.starts_with("2026-03-14T10:00")) << "a new record is dated at its first launch: " << created;

  // Progress made in that launch, as the record of its last save.
  record["level"] = 7;
  record["cash"] = 250;
  std::ofstream(data / "savegame.json") << nlohmann::json{{"SaveData100", record}}.dump();

  ASSERT_EQ(BootRun(data, "2026-03-15T09:00:00.000+02:00"), 0);
  const nlohmann::json second = SavedRecord(data);
  EXPECT_EQ(second["level"], 7);
  EXPECT_EQ(second["cash"], 250);
  EXPECT_EQ(second["lastIdleClaim"], created) << "the second launch kept the first launch's record";
}

TEST(BootProgramTest, ACorruptSaveIsSetAsideWithOneErrorAndTheGameStartsFresh) {
  test_support::TempDir data;
  std::ofstream(data / "savegame.json") << "{\"SaveData100\": {\"level\": 9";
  const std::filesystem::path log = data / "run.log";
  EXPECT_EQ(BootRun(data, "2026-03-14T10:00:00.000+02:00", log.string()), 1) << "an error line fails a headless run";

  int setAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
    if (entry.path().filename().string().starts_with("savegame.json.corrupt")) {
      ++setAside;
      EXPECT_EQ(ReadText(entry.path()), "{\"SaveData100\": {\"level\": 9") << "kept as it was";
    }
  }
  EXPECT_EQ(setAside, 1);
  EXPECT_EQ(SavedRecord(data)["level"], 1) << "a new save replaced it";

  const std::string output = ReadText(log);
  EXPECT_EQ(CountErrorLines(output), 1) << output;
  EXPECT_NE(output.find("is corrupt"), std::string::npos) << output;
}

}  // namespace
