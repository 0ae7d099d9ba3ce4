#pragma once
// PelkoAnalytics: the facade through which the game reports to analytics.
// Main owns one implementation for the process.

#include <string>

namespace PelkoBase {

class PelkoAnalytics {
 public:
  virtual ~PelkoAnalytics() = default;

  virtual void OnLevelStarted(int level) = 0;
  virtual void OnLevelCompleted(int level) = 0;
  virtual void OnLevelCompleted(int level, int score) = 0;
  virtual void OnLevelFailed(int level) = 0;
  virtual void OnLevelFailed(int level, int score) = 0;
  virtual void TrackDesignEvent(const std::string& eventName, float eventValue) = 0;
  virtual void TrackAttributionEvent(const std::string& eventName) = 0;

  /// The level in decimal with at least four digits: 7 gives "0007", 12345 "12345",
  /// -7 "-0007" (the sign goes before the padded digits).
  static std::string LevelToString(int level);
};

}  // namespace PelkoBase
