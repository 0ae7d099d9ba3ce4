/*
 * Installs a googletest listener that points the engine's log and check handlers at one static
 * state. Capture stores each line and settles an error line against the expected fragments at
 * once, failing the test when none matches; fragments left over fail it at the end. Expectations
 * must therefore be registered before the error is logged.
 */
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/check.h"

namespace test_support {
namespace {

struct CaptureState {
  std::vector<LogEntry> lines;
  std::vector<std::string> expectedErrors;
};

CaptureState& State() {
  static CaptureState state;
  return state;
}

void Capture(engine::LogLevel level, std::string_view message) {
  CaptureState& state = State();
  state.lines.push_back({level, std::string(message)});
  if (level != engine::LogLevel::Error) return;
  auto expected = std::find_if(state.expectedErrors.begin(), state.expectedErrors.end(),
                               [&](const std::string& f) { return message.find(f) != std::string_view::npos; });
  if (expected != state.expectedErrors.end()) {
    // One fragment covers one line: with "disk" registered once, a second error containing "disk"
    // fails the test.
    state.expectedErrors.erase(expected);
    return;
  }
  ADD_FAILURE() << "unexpected error log: " << message;
}

// Every failed check, not only each site's first, so that every test tripping one fails.
void ReportFailedCheck(engine::CheckSite& site) {
  // Sent through the log, so ExpectErrorLog can cover a failed check too.
  engine::LogLine(engine::LogLevel::Error, engine::DescribeFailedCheck(site));
}

// Resets the capture around every test and reports expected errors that never came.
class CaptureListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    State() = {};
    engine::SetLogHandler(Capture);
    engine::SetCheckHandler(ReportFailedCheck);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (const auto& missing : State().expectedErrors) {
      ADD_FAILURE() << "expected error log never came: " << missing;
    }
    State().expectedErrors.clear();
  }
};

}  // namespace

void ExpectErrorLog(std::string fragment) { State().expectedErrors.push_back(std::move(fragment)); }
const std::vector<LogEntry>& CapturedLog() { return State().lines; }
void ClearLog() { State().lines.clear(); }

bool LogContains(engine::LogLevel level, std::string_view fragment) { return CountLog(level, fragment) > 0; }

// The default fragment is empty and found in every message, so it counts all lines of the level.
int CountLog(engine::LogLevel level, std::string_view fragment) {
  return static_cast<int>(std::count_if(State().lines.begin(), State().lines.end(), [&](const LogEntry& e) {
    return e.level == level && e.message.find(fragment) != std::string::npos;
  }));
}

// The listener list takes ownership; install before RUN_ALL_TESTS, as OnTestStart is what sets the
// handlers.
void InstallLogCapture() { ::testing::UnitTest::GetInstance()->listeners().Append(new CaptureListener); }

}  // namespace test_support
