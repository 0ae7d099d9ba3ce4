// Starts that fail, as a player at a window and as CI headless meet them: the
// process exits 1 in both, and a window tells the player why (under the
// offscreen driver a warning line says what the message box would have said).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using test_support::RunMoneyrun;
using test_support::TempDir;

const test_support::ProgramSetup kWindowed{.checkLeaks = false};
// The tests recognise the message box by this text, both where it must appear and where it must
// not, so it has to match the program's wording exactly.
constexpr const char* kBoxLine = "shows no message box; it would have said: ";

// The loading screen hands over as soon as the main scene is ready.
std::string QuickBootFlags(const TempDir& folder) {
  // The result starts with a space because callers append it straight after a path.
  folder.Write("remote.json", R"({"I_APP_OPEN_ADS_LOAD_TIMEOUT": 0})");
  return " --remote-config " + (folder / "remote.json").string();
}

// A copy of the game's content, broken by `spoil`.
std::string SpoiltContent(const TempDir& folder, const std::function<void(const fs::path&)>& spoil) {
  // Only the copy in the temporary folder is changed, so the real content stays intact for the
  // other tests.
  const fs::path content = folder / "content";
  fs::copy(MONEYRUN_CONTENT_DIR, content, fs::copy_options::recursive);
  spoil(content);
  return content.string();
}

// Windowed tests ask this before anything else and skip, since without a window the exit code says
// nothing about the case under test.
bool NoWindowHere(const test_support::ProgramRun& run) { return run.err.find("Window: cannot") != std::string::npos; }

struct FailedStart {
  const char* name;
  // A function rather than a string, because the paths depend on a temporary folder that exists
  // only once a test runs the case. Each call builds its broken content anew.
  std::function<std::string(const TempDir&)> flags;  // besides the mode
  const char* reason;                                // in the message the player gets
};

const std::vector<FailedStart>& FailedStarts() {
  // Both the windowed and the headless test walk this one list, so a case added here is checked in
  // both modes.
  static const std::vector<FailedStart> cases = {
      {"a scene that does not exist",
       [](const TempDir&) { return std::string("--scene Nope --content " MONEYRUN_CONTENT_DIR); }, "Nope"},
      {"a cut-off main scene: the loading screen leads to a black window",
       [](const TempDir& folder) {
         const std::string content = SpoiltContent(folder, [](const fs::path& root) {
           const fs::path main = root / "Scenes" / "Main.json";
           // The text is read before the file is opened for writing, as opening with trunc empties
           // it at once. Half of a JSON document can't be parsed, and binary mode writes the kept
           // bytes unchanged.
           const std::string text = test_support::ReadWholeFile(main);
           std::ofstream(main, std::ios::binary | std::ios::trunc) << text.substr(0, text.size() / 2);
         });
         return "--content " + content + QuickBootFlags(folder);
       },
       "Main.json"},
      {"no runner template: the level shows an empty sky",
       [](const TempDir& folder) {
         // Removes only the template file. The expected reason names it by its resource path,
         // without the Resources folder or the .json ending.
         const std::string content = SpoiltContent(
             folder, [](const fs::path& root) { fs::remove(root / "Resources" / "Player" / "Player.json"); });
         return "--content " + content + QuickBootFlags(folder);
       },
       "Player/Player"},
      {"a screenshot into a folder that does not exist",
       [](const TempDir& folder) {
         // The folder "none" is never created, so the screenshot has nowhere to go.
         return "--scene Sample --content " MONEYRUN_CONTENT_DIR " --screenshot " +
                (folder / "none" / "shot.png").string();
       },
       "no folder"},
  };
  return cases;
}

TEST(StartFailureTest, AWindowedRunThatCannotStartTellsThePlayerAndExitsOne) {
  for (const FailedStart& c : FailedStarts()) {
    SCOPED_TRACE(c.name);
    const TempDir folder;
    // No --frames: the failed start itself must end the run.
    const auto run = RunMoneyrun(c.flags(folder), {.timeLimitSeconds = 300, .checkLeaks = false});
    if (NoWindowHere(run)) GTEST_SKIP() << "no OpenGL window on this machine";
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const auto box = run.err.find(kBoxLine);
    // Has to stop the test here: with npos as the start, the substr below would throw.
    ASSERT_NE(box, std::string::npos) << run.err;
    // Cuts out the rest of that one line, so the reason must stand in the player's message and not
    // just somewhere in the log. When no line break follows, the count is still large enough to
    // take everything left.
    const std::string said = run.err.substr(box, run.err.find('\n', box) - box);
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
  }
}

TEST(StartFailureTest, AHeadlessRunThatCannotStartExitsOneWithoutAMessageBox) {
  for (const FailedStart& c : FailedStarts()) {
    SCOPED_TRACE(c.name);
    const TempDir folder;
    // The run gets 240 frames, four seconds at the default step, and must exit 1 even if it lasts
    // that long.
    const auto run = RunMoneyrun("--headless --frames 240 " + c.flags(folder));
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(kBoxLine), std::string::npos) << run.err;
  }
}

// The counterpart to the failed starts: the same kind of run on good content must exit 0, and the
// log line shows that the level was really built.
TEST(StartFailureTest, AWindowedRunThatStartedWellExitsZero) {
  const auto run = RunMoneyrun("--scene Main --frames 30 --content " MONEYRUN_CONTENT_DIR, kWindowed);
  if (NoWindowHere(run)) GTEST_SKIP() << "no OpenGL window on this machine";
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("LevelMode: level 1 built"), std::string::npos) << run.err;
}

TEST(StartFailureTest, AScreenshotThatCannotBeWrittenFailsTheWindowedRun) {
  const TempDir folder;
  // The parent folder exists, so this differs from the missing folder in the list above: here it
  // is the writing of the image that fails.
  fs::create_directories(folder / "shot.png");  // a folder where the file should go
  const auto run = RunMoneyrun(
      "--scene Sample --frames 3 --content " MONEYRUN_CONTENT_DIR " --screenshot " + (folder / "shot.png").string(),
      kWindowed);
  if (NoWindowHere(run)) GTEST_SKIP() << "no OpenGL window on this machine";
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_NE(run.err.find("cannot write PNG"), std::string::npos) << run.err;
}

TEST(StartFailureTest, AWindowedScreenshotIsWritten) {
  const TempDir folder;
  const auto run = RunMoneyrun(
      "--scene Sample --frames 3 --content " MONEYRUN_CONTENT_DIR " --screenshot " + (folder / "shot.png").string(),
      kWindowed);
  if (NoWindowHere(run)) GTEST_SKIP() << "no OpenGL window on this machine";
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Asks for a regular file, as a plain existence check would also accept a folder of that name.
  EXPECT_TRUE(fs::is_regular_file(folder / "shot.png"));
}

TEST(StartFailureTest, AHeadlessScreenshotIsAWarningThatNothingIsWritten) {
  const TempDir folder;
  const auto run = RunMoneyrun("--headless --frames 2 --scene Sample --content " MONEYRUN_CONTENT_DIR " --screenshot " +
                               (folder / "shot.png").string());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Only a warning, so the exit code stays 0, unlike the screenshot failures above.
  EXPECT_NE(run.err.find("warning: --screenshot: a headless run draws no frame"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(folder / "shot.png"));
}

}  // namespace
