/*
 * Keeps one JSON object of settings, replaces it whole when a source delivers a usable one, and
 * answers typed reads from it. File, code and fetched values all meet in TakeValues, while
 * generation_ tells the answer of the current URL from that of a replaced source. Reads look the
 * key up with Find and check the stored type. Readiness is a separate one-way flag: Step sets it
 * when no fetch is pending, OnFetched when the current answer arrives, good or bad.
 */
#include "engine/sdk/remote_config_client.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/device/atomic_file.h"
#include "engine/device/http_client.h"
#include "engine/device/network_reachability.h"

namespace engine {

namespace {
// Ready is announced before the routines resume, so a routine polling it sees it in the same frame.
constexpr int READY_ORDER = -10;
}  // namespace

RemoteConfigClient::RemoteConfigClient(Runtime& runtime) : runtime_(runtime) {
  runtime_.AddFrameSystem(FrameStage::AfterUpdate, *this, READY_ORDER);
}

RemoteConfigClient::~RemoteConfigClient() { runtime_.RemoveFrameSystem(*this); }

bool RemoteConfigClient::SetSourceFile(const std::filesystem::path& path) {
  // Drops a URL answer still on its way, even if this file then proves unusable. With fetching_
  // cleared, the next Step may announce ready.
  ++generation_;
  fetching_ = false;
  const std::string origin = path.string();
  const auto text = ReadWholeFile(path);
  if (!text) {
    Log::Error("Remote configuration {}: cannot be read; {}", origin, KeptValues());
    return false;
  }
  std::string error;
  const nlohmann::json document = ParseJson(*text, &error);
  if (document.is_discarded()) {
    Log::Error("Remote configuration {}: {}; {}", origin, error, KeptValues());
    return false;
  }
  return TakeValues(document, origin);
}

bool RemoteConfigClient::SetSourceValues(const nlohmann::json& values) {
  ++generation_;
  fetching_ = false;
  return TakeValues(values, "set in code");
}

void RemoteConfigClient::SetSourceUrl(const std::string& url) {
  // The lambda keeps this number. If this fetch got 1 and a later source moved generation_ to 2,
  // the answer comes back with 1 and is ignored.
  const unsigned generation = ++generation_;
  // Set ahead of Get, so that Step holds ready back and no answer can be followed by a late true.
  fetching_ = true;
  NetworkReachability::Of(runtime_).SetRemoteEndpoint(url);
  // Both services belong to the runtime and HttpClient runs no callback after it ends.
  HttpClient::Of(runtime_).Get(
      url, [this, generation, url](const HttpResponse& response) { OnFetched(generation, url, response); });
}

void RemoteConfigClient::OnFetched(unsigned generation, const std::string& url, const HttpResponse& response) {
  // A stale answer leaves fetching_ alone, since the flag now describes the newer source.
  if (generation != generation_) return;
  fetching_ = false;
  if (!response.error.empty()) {
    Log::Error("Remote configuration {}: fetch failed ({}); {}", url, response.error, KeptValues());
  } else if (!response.Succeeded()) {
    Log::Error("Remote configuration {}: answered status {}; {}", url, response.status, KeptValues());
  } else {
    std::string error;
    const nlohmann::json document = ParseJson(response.body, &error);
    if (document.is_discarded()) {
      Log::Error("Remote configuration {}: the answer {}; {}", url, error, KeptValues());
    } else {
      TakeValues(document, url);
    }
  }
  // Runs after a failure too, so a boot waiting for ready goes on with the kept values. After a
  // success, onReady handlers already read the new ones.
  BecomeReady();
}

bool RemoteConfigClient::TakeValues(const nlohmann::json& document, const std::string& origin) {
  if (!document.is_object()) {
    Log::Error("Remote configuration {}: expected an object of key to value; {}", origin, KeptValues());
    return false;
  }
  // A replacement, not a merge: a key absent from the new document goes back to the caller's
  // default.
  values_ = document;
  // The new values may hold other types, so each key may warn once more.
  warnedKeys_.clear();
  onValuesChanged.Invoke();
  return true;
}

const char* RemoteConfigClient::KeptValues() const {
  return values_.empty() ? "reads give their defaults" : "the values read before stay";
}

void RemoteConfigClient::Step(FrameStage) {
  if (!ready_ && !fetching_) BecomeReady();
}

void RemoteConfigClient::BecomeReady() {
  if (ready_) return;
  // Set before the event, so handlers see IsReady() true and a nested call returns at once.
  ready_ = true;
  onReady.Invoke();
}

// The pointer leads into values_, so it must not be kept past the next TakeValues.
const nlohmann::json* RemoteConfigClient::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

void RemoteConfigClient::WarnMismatch(std::string_view key, const nlohmann::json& value, const char* wanted) const {
  // emplace reports false for a key already in the set, so a read repeated every frame logs one
  // line.
  if (!warnedKeys_.emplace(key).second) return;
  Log::Warning("Remote configuration: \"{}\" holds {}, not {}; reading its default", key, value.dump(), wanted);
}

bool RemoteConfigClient::GetBool(std::string_view key, bool fallback) const {
  const nlohmann::json* value = Find(key);
  if (!value) return fallback;
  if (value->is_boolean()) return value->get<bool>();
  WarnMismatch(key, *value, "true or false");
  return fallback;
}

int RemoteConfigClient::GetInt(std::string_view key, int fallback) const {
  const nlohmann::json* value = Find(key);
  if (!value) return fallback;
  // Each integer is compared in its stored signedness. Read as signed, 18446744073709551615 would
  // become -1 and pass the range test; compared as unsigned it is above 2147483647 and gives the
  // default.
  if (value->is_number_integer()) {
    // Unsigned values above the signed range also land here, as an oversized integer.
    const bool fits = value->is_number_unsigned()
                          ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : value->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                value->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (fits) return static_cast<int>(value->get<std::int64_t>());
  } else if (value->is_number_float()) {
    const double number = value->get<double>();
    // Accepts 5.0 as 5 and refuses 5.5. The range test must precede the cast, because converting a
    // double outside the range of int is undefined behaviour.
    if (std::isfinite(number) && std::trunc(number) == number && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max()) {
      return static_cast<int>(number);
    }
  }
  WarnMismatch(key, *value, "an integer of 32 bits");
  return fallback;
}

double RemoteConfigClient::GetDouble(std::string_view key, double fallback) const {
  const nlohmann::json* value = Find(key);
  if (!value) return fallback;
  // Integers count as numbers here, so a stored 3 reads as 3.0. The finite test matters for values
  // set in code, which can hold NaN or infinity though JSON text cannot.
  if (value->is_number()) {
    const double number = value->get<double>();
    if (std::isfinite(number)) return number;
  }
  WarnMismatch(key, *value, "a finite number");
  return fallback;
}

std::vector<std::string> RemoteConfigClient::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  // The default nlohmann object is a std::map, which gives the name order.
  for (const auto& [key, value] : values_.items()) keys.push_back(key);
  return keys;
}

std::string RemoteConfigClient::GetString(std::string_view key, std::string_view fallback) const {
  const nlohmann::json* value = Find(key);
  // Returns a copy, which outlives a change of source. A stored empty string is a valid value and
  // does not bring the fallback.
  if (value && value->is_string()) return value->get<std::string>();
  if (value) WarnMismatch(key, *value, "a string");
  return std::string(fallback);
}

}  // namespace engine
