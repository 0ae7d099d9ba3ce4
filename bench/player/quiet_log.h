#pragma once
// Silences info lines for the life of the object (one per resource or level built
// would drown the figures); warnings and errors still reach the previous handler.

#include <memory>
#include <string_view>

#include "engine/core/log.h"

class QuietLog {
 public:
  QuietLog() {
    previous_ = std::make_shared<engine::LogHandler>();
    *previous_ = engine::SetLogHandler([previous = previous_](engine::LogLevel level, std::string_view message) {
      if (level != engine::LogLevel::Info && *previous) (*previous)(level, message);
    });
  }
  ~QuietLog() { engine::SetLogHandler(*previous_); }

 private:
  std::shared_ptr<engine::LogHandler> previous_;
};
