#pragma once
// RemoteConfigClient: the remote-configuration client. Typed values by key,
// each read with the caller's default, and a one-time ready signal.
//
// Sources (the latest one set wins; until one is set, built-in defaults only):
//   none            every read gives its default
//   SetSourceFile   a JSON object of key -> value, read at once
//   SetSourceUrl    the same JSON object, fetched through HttpClient
//   SetSourceValues the same object handed over in code (tools, tests)
// A source that cannot be read, does not parse or is not an object is logged
// as an error and leaves the values as they were (the defaults at boot).
//
// A read gives the default when the key is absent or holds another type:
// GetBool wants true/false, GetInt an integral number that fits 32 bits,
// GetDouble a finite number, GetString a string. The first such mismatch of a
// key is logged as a warning. A value that arrives later applies from the
// next read on; onValuesChanged is raised, inside the call that set the source
// or delivered the answer, each time the client takes a new set of values, so
// readers that keep checked copies (the game's RemoteValues) renew them.
//
// Ready: IsReady() turns true and onReady is raised once, on the main thread in
// a frame step (AfterUpdate, before the routines). With no source, a file or
// values in code, that is the first frame step, so components that subscribe
// while the boot scene is created still hear it; with a URL set before then,
// it is when the answer (or its failure) is delivered. A source set after the
// client is ready changes the values only.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/event.h"
#include "engine/device/http_transfer.h"
#include "engine/scene/runtime.h"

namespace engine {

class RemoteConfigClient final : public RuntimeService, public FrameSystem {
 public:
  explicit RemoteConfigClient(Runtime& runtime);
  ~RemoteConfigClient() override;
  RemoteConfigClient(const RemoteConfigClient&) = delete;
  RemoteConfigClient& operator=(const RemoteConfigClient&) = delete;

  static RemoteConfigClient& Of(Runtime& runtime) { return runtime.Service<RemoteConfigClient>(); }

  /// Reads the file now; false (logged) when it cannot be used.
  bool SetSourceFile(const std::filesystem::path& path);
  /// Starts the fetch and names the URL as the network endpoint the boot waits for
  /// (NetworkReachability). A refused URL is logged by HttpClient and fails like any fetch.
  void SetSourceUrl(const std::string& url);
  /// Takes the values; false (logged) when they are not an object.
  bool SetSourceValues(const nlohmann::json& values);

  bool GetBool(std::string_view key, bool fallback) const;
  int GetInt(std::string_view key, int fallback) const;
  double GetDouble(std::string_view key, double fallback) const;
  std::string GetString(std::string_view key, std::string_view fallback) const;
  /// The keys the current values hold, in name order.
  std::vector<std::string> Keys() const;

  bool IsReady() const { return ready_; }
  Event<> onReady;
  Event<> onValuesChanged;

  void Step(FrameStage stage) override;

 private:
  /// Takes the document's values; false (logged) when it is not an object.
  bool TakeValues(const nlohmann::json& document, const std::string& origin);
  /// What reads give after a failed source, for its error line.
  const char* KeptValues() const;
  void OnFetched(unsigned generation, const std::string& url, const HttpResponse& response);
  const nlohmann::json* Find(std::string_view key) const;
  void WarnMismatch(std::string_view key, const nlohmann::json& value, const char* wanted) const;
  void BecomeReady();

  Runtime& runtime_;
  nlohmann::json values_ = nlohmann::json::object();
  unsigned generation_ = 0;  // answers of a replaced source are ignored
  bool fetching_ = false;
  bool ready_ = false;
  mutable std::unordered_set<std::string> warnedKeys_;
};

}  // namespace engine
