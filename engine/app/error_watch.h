#pragma once
// ErrorWatch: counts the error lines logged while it lives and keeps the first,
// passing every line on to the handler that was there before.

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"

namespace engine::app {

class ErrorWatch {
 public:
  ErrorWatch() {
    previous_ = SetLogHandler([this](LogLevel level, std::string_view message) {
      if (level == LogLevel::Error && errors_++ == 0) first_ = message;
      previous_(level, message);
    });
  }
  ~ErrorWatch() { SetLogHandler(std::move(previous_)); }
  ErrorWatch(const ErrorWatch&) = delete;
  ErrorWatch& operator=(const ErrorWatch&) = delete;

  int Errors() const { return errors_; }
  /// The first error line; "" while there is none.
  const std::string& First() const { return first_; }

 private:
  LogHandler previous_;
  int errors_ = 0;
  std::string first_;
};

}  // namespace engine::app
