// The moneyrun program as a player or CI would start it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

using test_support::ProgramSetup;
using test_support::ReadWholeFile;
using test_support::RunMoneyrun;

// MONEYRUN_CONTENT_DIR has to be a string literal, as it is joined to its neighbour at compile
// time. The space before the closing quote keeps the path a separate argument.
TEST(ProgramTest, HeadlessRunOfTheContentSceneExitsZero) {
  EXPECT_EQ(RunMoneyrun("--headless --frames 60 --content " MONEYRUN_CONTENT_DIR).exitCode, 0);
}

// Exit code 2 marks a command line that was refused, apart from the 1 that the tests below expect
// when the run itself fails.
TEST(ProgramTest, UsageErrorsExitTwo) {
  EXPECT_EQ(RunMoneyrun("--bogus").exitCode, 2);
  EXPECT_EQ(RunMoneyrun("--headless --frames many").exitCode, 2);
}

TEST(ProgramTest, MissingContentFolderExitsOne) {
  EXPECT_EQ(RunMoneyrun("--headless --frames 1 --content /nonexistent/content").exitCode, 1);
}

TEST(ProgramTest, AMissingSceneIsAnErrorAndFailsTheHeadlessRun) {
  EXPECT_EQ(RunMoneyrun("--headless --frames 1 --scene NoSuchScene --content " MONEYRUN_CONTENT_DIR).exitCode, 1);
}

TEST(ProgramTest, ANumberOutsideItsRangeIsAUsageErrorAndNothingIsSaved) {
  struct Case {
    const char* flags;
    const char* expected;  // the range the message names
  };
  const Case cases[] = {
      {"--level 2147483647", "1 to 1000000"},
      {"--level 1000001", "1 to 1000000"},
      {"--frames 9223372036854775808", "0 to 9223372036854775807"},
      {"--window 16385x960", "each side 1 to 16384"},
      {"--autoplay --levels 2147483648", "1 to 2147483647"},
      {"--ads fill=2", "fill: bad value \"2\" (expected a number from 0 to 1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    // A fresh folder for each case, so a save found below can't have been left by an earlier one.
    const test_support::TempDir data;
    // The std::string comes first because two C strings can't be joined with +.
    const auto run = RunMoneyrun(std::string("--headless --frames 1 ") + c.flags + " --content " MONEYRUN_CONTENT_DIR,
                                 {.dataDir = data.Path()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(data / "savegame.json"));
  }
}

TEST(ProgramTest, AHeadlessRunNeverTouchesTheAudioDevice) {
  // A driver that cannot open: a run that tried would say the game runs silent.
  const auto run = RunMoneyrun("--headless --scene Main --frames 30 --content " MONEYRUN_CONTENT_DIR,
                               {.audioDriver = "no_such_driver"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Shows that the level was really built, so the missing "Audio:" line below isn't just the
  // result of a run that ended early.
  EXPECT_NE(run.err.find("LevelMode: level 1 built"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("Audio:"), std::string::npos) << run.err;
}

TEST(ProgramTest, TheSampleFindsItsFontsInTheContentFolderFromAnyWorkingFolder) {
  const test_support::TempDir elsewhere;
  // The run starts in an empty temporary folder, so a font looked up relative to the working
  // folder would not be found.
  const auto run = RunMoneyrun("--scene Sample --frames 5 --content " MONEYRUN_CONTENT_DIR,
                               {.workingFolder = elsewhere.Path().string(), .checkLeaks = false});
  // Asked before the exit code, since a machine without a window would fail for a reason that has
  // nothing to do with fonts.
  if (run.err.find("Window: cannot") != std::string::npos) GTEST_SKIP() << "no OpenGL window on this machine";
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Any output line containing "font" fails the test, a harmless one included.
  EXPECT_EQ(run.err.find("font"), std::string::npos) << run.err;
}

// A launch from the boot scene as a player starts it, with the device clock fixed.
int BootRun(const test_support::TempDir& data, const std::string& now, std::string* log = nullptr) {
  // At the default step of 1/60 second, 600 frames are ten seconds of game time. Only the clock
  // and the data folder vary between callers, so two calls with the same folder act as two
  // launches by one player.
  const auto run = RunMoneyrun("--headless --frames 600 --now " + now + " --content " MONEYRUN_CONTENT_DIR,
                               {.dataDir = data.Path()});
  if (log) *log = run.err;
  return run.exitCode;
}

// The game's own error lines ("error: ..."), not what a library prints to stderr
// (the sound library's "ALSA lib ... returned error: ..." for one).
int CountErrorLines(const std::string& output) {
  std::istringstream lines(output);
  int errors = 0;
  // Only the start of a line counts, so "error: " further along in a line is not taken for one of
  // the game's own.
  for (std::string line; std::getline(lines, line);) errors += line.starts_with("error: ") ? 1 : 0;
  return errors;
}

nlohmann::json SavedRecord(const test_support::TempDir& data) {
  // The two extra arguments are no callback and no exceptions from the parser. A file without the
  // SaveData100 key gives null, which the is_object check in the caller catches.
  return nlohmann::json::parse(ReadWholeFile(data / "savegame.json"), nullptr, false)
      .value("SaveData100", nlohmann::json());
}

TEST(BootProgramTest, TheSaveIsWrittenOnQuitAndCarriedIntoTheNextLaunch) {
  test_support::TempDir data;
  ASSERT_EQ(BootRun(data, "2026-03-14T10:00:00.000+02:00"), 0);
  nlohmann::json record = SavedRecord(data);
  ASSERT_TRUE(record.is_object()) << ReadWholeFile(data / "savegame.json");
  EXPECT_EQ(record["level"], 1);
  // Compared down to the minute only, so the seconds in the stamp are free to differ. A missing
  // field becomes an empty string and fails the check.
  const std::string created = record.value("lastIdleClaim", "");
  EXPECT_TRUE(created.starts_with("2026-03-14T10:00")) << "a new record is dated at its first launch: " << created;

  // Progress made in that launch, as the record of its last save.
  record["level"] = 7;
  record["cash"] = 250;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the next launch reads it. Fields of the record that were not edited go back as they
  // were saved.
  std::ofstream(data / "savegame.json") << nlohmann::json{{"SaveData100", record}}.dump();

  // This launch is 23 hours after the first, so a record made anew would carry another
  // lastIdleClaim and level 1 instead of 7.
  ASSERT_EQ(BootRun(data, "2026-03-15T09:00:00.000+02:00"), 0);
  const nlohmann::json second = SavedRecord(data);
  EXPECT_EQ(second["level"], 7);
  EXPECT_EQ(second["cash"], 250);
  EXPECT_EQ(second["lastIdleClaim"], created) << "the second launch kept the first launch's record";
}

TEST(BootProgramTest, ACorruptSaveIsSetAsideWithOneErrorAndTheGameStartsFresh) {
  test_support::TempDir data;
  // The JSON stops before its two closing braces, so it can't be parsed although it starts like a
  // real save.
  std::ofstream(data / "savegame.json") << "{\"SaveData100\": {\"level\": 9";
  std::string output;
  EXPECT_EQ(BootRun(data, "2026-03-14T10:00:00.000+02:00", &output), 1) << "an error line fails a headless run";

  int setAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
    // Matches by prefix, which leaves the rest of the set-aside name open. The count below makes
    // sure there is exactly one such file.
    if (entry.path().filename().string().starts_with("savegame.json.corrupt")) {
      ++setAside;
      EXPECT_EQ(ReadWholeFile(entry.path()), "{\"SaveData100\": {\"level\": 9") << "kept as it was";
    }
  }
  EXPECT_EQ(setAside, 1);
  // Level 1 rather than 9 shows that nothing was salvaged from the broken text.
  EXPECT_EQ(SavedRecord(data)["level"], 1) << "a new save replaced it";

  EXPECT_EQ(CountErrorLines(output), 1) << output;
  EXPECT_NE(output.find("is corrupt"), std::string::npos) << output;
}

}  // namespace
