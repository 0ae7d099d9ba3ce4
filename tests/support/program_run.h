#pragma once
// Starts the built moneyrun as a player or CI would, in the environment the
// test sets for it: no display (SDL_VIDEODRIVER=offscreen), no sound card
// (SDL_AUDIODRIVER=dummy) and a data folder of the run's own, whatever the
// machine running the tests has. Only for test programs that define
// MONEYRUN_BINARY.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"

#ifndef MONEYRUN_BINARY
#error "program_run.h starts the program named by MONEYRUN_BINARY"
#endif

namespace test_support {

struct ProgramSetup {
  /// The data folder; none: a fresh one for this run alone.
  std::optional<std::filesystem::path> dataDir = {};
  /// The working folder of the program; "": the test's own.
  std::string workingFolder = {};
  /// SDL's audio driver for the program.
  std::string audioDriver = "dummy";
  /// A run still going after this many seconds is ended and reads as exit code 124.
  int timeLimitSeconds = 600;
  /// Off for windowed runs of a sanitizer build: the software GL driver, unloaded at exit, leaves
  /// blocks of its own that the leak checker blames on the program (and fails it for).
  bool checkLeaks = true;
};

struct ProgramRun {
  int exitCode = -1;
  std::string out;  // the standard output
  std::string err;  // the standard error: the log
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Runs "moneyrun <arguments> --data-dir <folder>" and waits for it.
inline ProgramRun RunMoneyrun(const std::string& arguments, const ProgramSetup& setup = {}) {
  const TempDir scratch;
  const std::filesystem::path data = setup.dataDir.value_or(scratch / "data");
  const std::string command =
      fmt::format("{}SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER={} {}timeout -k 10 {} {} {} --data-dir {} >{} 2>{}",
                  setup.workingFolder.empty() ? "" : fmt::format("cd {} && ", setup.workingFolder), setup.audioDriver,
                  setup.checkLeaks ? "" : "ASAN_OPTIONS=detect_leaks=0 ", setup.timeLimitSeconds, MONEYRUN_BINARY,
                  arguments, data.string(), (scratch / "out.txt").string(), (scratch / "err.txt").string());
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWholeFile(scratch / "out.txt"),
          ReadWholeFile(scratch / "err.txt")};
}

}  // namespace test_support
