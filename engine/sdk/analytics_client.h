#pragma once
// AnalyticsClient: the publisher SDK's analytics transport. Every event is one
// JSON object: {"time": local device time, "session": this run's id, "name":
// the event's name, plus its own fields}; with an output file set each event is
// appended to it as one line and flushed at once (docs/analytics.md has the
// format and every event the game sends). Listeners of onTracked hear each
// event as it is written (tools, tests).

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/runtime.h"

namespace engine {

class AnalyticsClient final : public RuntimeService {
 public:
  explicit AnalyticsClient(Runtime& runtime);
  ~AnalyticsClient() override;
  AnalyticsClient(const AnalyticsClient&) = delete;
  AnalyticsClient& operator=(const AnalyticsClient&) = delete;

  static AnalyticsClient& Of(Runtime& runtime) { return runtime.Service<AnalyticsClient>(); }

  /// Appends from now on to the file (created when absent); empty: no file. A
  /// file that cannot be opened is logged as an error and events go to no file.
  void SetOutput(const std::filesystem::path& file);

  /// The event `name` with `fields` (an object) added to the common ones.
  void Track(const std::string& name, const nlohmann::json& fields = nlohmann::json::object());

  // The SDK's reports.
  void LevelStarted(const std::string& levelId);
  void LevelCompleted();
  void LevelFailed();
  void DesignEvent(const std::string& eventName, float value);
  void AttributionEvent(const std::string& eventName);
  void CustomEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters);
  void RewardedVideoSuggested(const std::string& placement, const std::string& placementType = "default");
  void GameplayStarted();

  Event<const nlohmann::json&> onTracked;

 private:
  struct Output;
  Runtime& runtime_;
  std::string session_;
  std::unique_ptr<Output> output_;
};

}  // namespace engine
