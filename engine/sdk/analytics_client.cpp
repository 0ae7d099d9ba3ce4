#include "engine/sdk/analytics_client.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "engine/core/date_time.h"
#include "engine/core/log.h"

namespace engine {

namespace {

/// One id for the whole process, drawn from the platform's entropy source and
/// never from the runtime's generator: a game seeded with --seed must play the
/// same whether or not analytics is on.
const std::string& ProcessSessionId() {
  static const std::string id = [] {
    std::random_device entropy;
    std::uniform_int_distribution<unsigned> nibble(0, 15);
    std::string text(16, '0');
    for (char& digit : text) digit = "0123456789abcdef"[nibble(entropy)];
    return text;
  }();
  return id;
}

}  // namespace

/// The open output file; once a write failed nothing more is written to it, so
/// a full disk is one error line, not one per event.
struct AnalyticsClient::Output {
  std::filesystem::path path;
  std::FILE* file = nullptr;

  ~Output() { Close(); }
  void Close() {
    if (file) std::fclose(file);
    file = nullptr;
  }
  void Write(const std::string& line) {
    if (!file) return;
    if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fflush(file) != 0) {
      Log::Error("Analytics events not written to {}: {}; later events reach no file", path.string(),
                 std::strerror(errno));
      Close();
    }
  }
};

AnalyticsClient::AnalyticsClient(Runtime& runtime) : runtime_(runtime), session_(ProcessSessionId()) {}
AnalyticsClient::~AnalyticsClient() = default;

void AnalyticsClient::SetOutput(const std::filesystem::path& file) {
  output_.reset();
  if (file.empty()) return;
  auto output = std::make_unique<Output>();
  output->path = file;
  output->file = std::fopen(file.c_str(), "ab");
  if (!output->file) {
    Log::Error("Analytics output {} cannot be opened: {}; events reach no file", file.string(), std::strerror(errno));
    return;
  }
  output_ = std::move(output);
}

void AnalyticsClient::Track(const std::string& name, const nlohmann::json& fields) {
  // Ordered so a line reads time, session, name, then the event's own fields.
  nlohmann::ordered_json line;
  line["time"] = runtime_.GetDeviceClock().Now().ToIso8601();
  line["session"] = session_;
  line["name"] = name;
  if (fields.is_object()) {
    for (const auto& [key, value] : fields.items()) {
      if (!line.contains(key)) line[key] = value;
    }
  }
  if (output_) {
    // Text that is not UTF-8 (a placement name from outside) is replaced, not thrown over.
    output_->Write(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
  }
  onTracked.Invoke(nlohmann::json(line));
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
