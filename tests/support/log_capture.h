#pragma once
// Log capture for tests. The shared test main installs it: every line is kept,
// and an error line fails the running test unless the test said it expects it.
// A failed ENGINE_CHECK is reported as an error line "check failed: <condition> ...",
// every time, and the code under test goes on along the check's safe path.
//
//   ExpectErrorLog("does not exist in list");  // the next error line containing this is fine
//   ... code under test ...
//   EXPECT_TRUE(LogContains(engine::LogLevel::Info, "Can't find any instance"));

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace test_support {

struct LogEntry {
  engine::LogLevel level;
  std::string message;
};

/// Allows one error line that contains `fragment` (call once per expected line).
void ExpectErrorLog(std::string fragment);
/// Every line logged since the test began (or since ClearLog).
const std::vector<LogEntry>& CapturedLog();
void ClearLog();
bool LogContains(engine::LogLevel level, std::string_view fragment);
int CountLog(engine::LogLevel level, std::string_view fragment = {});

}  // namespace test_support
