#pragma once
// Plain-text logging at three levels through one replaceable handler.
//
// Messages are the game's own texts, written as they stand; formatting uses
// fmt, whose positional "{0}" matches the game's message templates.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Receives every finished log line. The default handler writes to stderr.
using LogHandler = std::function<void(LogLevel, std::string_view message)>;

/// Replaces the handler; returns the previous one so a scope can restore it.
/// Passing an empty handler restores the default.
LogHandler SetLogHandler(LogHandler handler);

/// Sends one finished line to the current handler.
void LogLine(LogLevel level, std::string_view message);

std::string_view LogLevelName(LogLevel level);

namespace Log {

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace engine
