#include "engine/sdk/analytics_client.h"

// Stand-in until the analytics client lands: events reach onTracked only.

namespace engine {

struct AnalyticsClient::Output {};

AnalyticsClient::AnalyticsClient(Runtime& runtime) : runtime_(runtime) {}
AnalyticsClient::~AnalyticsClient() = default;

void AnalyticsClient::SetOutput(const std::filesystem::path& /*file*/) {}

void AnalyticsClient::Track(const std::string& name, const nlohmann::json& fields) {
  nlohmann::json event = fields;
  event["name"] = name;
  onTracked.Invoke(event);
}

void AnalyticsClient::LevelStarted(const std::string& levelId) { Track("level_started", {{"level", levelId}}); }
void AnalyticsClient::LevelCompleted() { Track("level_completed"); }
void AnalyticsClient::LevelFailed() { Track("level_failed"); }
void AnalyticsClient::DesignEvent(const std::string& eventName, float value) {
  Track("design", {{"event", eventName}, {"value", value}});
}
void AnalyticsClient::AttributionEvent(const std::string& eventName) { Track("attribution", {{"event", eventName}}); }
void AnalyticsClient::CustomEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) {
  Track("custom", {{"event", eventName}, {"parameters", parameters}});
}
void AnalyticsClient::RewardedVideoSuggested(const std::string& placement, const std::string& placementType) {
  Track("rewarded_video_suggested", {{"placement", placement}, {"placement_type", placementType}});
}
void AnalyticsClient::GameplayStarted() { Track("gameplay_started"); }

}  // namespace engine
