/*
 * Passes each log line to one process-wide handler, which writes to stderr until SetLogHandler
 * swaps it.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {

void WriteToStderr(LogLevel level, std::string_view message) {
  if (level == LogLevel::Info) {
    // The precision bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  } else {
    const std::string_view name = LogLevelName(level);
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(name.size()), name.data(), static_cast<int>(message.size()),
                 message.data());
  }
}

// Built on first use, so a line logged during static initialization finds a handler.
LogHandler& CurrentHandler() {
  static LogHandler handler = WriteToStderr;
  return handler;
}

}  // namespace

LogHandler SetLogHandler(LogHandler handler) {
  LogHandler previous = std::move(CurrentHandler());
  // Calling an empty std::function would throw, so the default takes its place.
  CurrentHandler() = handler ? std::move(handler) : LogHandler(WriteToStderr);
  return previous;
}

void LogLine(LogLevel level, std::string_view message) { CurrentHandler()(level, message); }

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace engine
