/*
 * Keeps the ids and pending references of one content file and formats its error lines. IdKey
 * turns an id into text, with the empty string meaning an invalid id. AddId refuses that key and
 * AddFailedId ignores it, so lookups of an invalid id find nothing.
 */
#include "engine/assets/content_load.h"

#include "engine/core/log.h"

namespace engine {

ContentLoad::ContentLoad(std::string file, std::string requester)
    : file_(std::move(file)), requester_(std::move(requester)) {}

void ContentLoad::Error(std::string_view where, std::string_view message) const {
  Log::Error("{}: {}: {}", file_, where, message);
}

void ContentLoad::FileError(std::string_view message) const {
  if (requester_.empty()) {
    Log::Error("{}: {}", file_, message);
  } else {
    Log::Error("{}: {} (needed by {})", file_, message, requester_);
  }
}

// Strings and integers share one key space: 7 and "7" are the same id. A float such as 7.0 is not
// an id.
std::string ContentLoad::IdKey(const Json& id) {
  if (id.is_string()) return id.get<std::string>();
  if (id.is_number_integer()) return id.dump();
  return {};
}

bool ContentLoad::AddId(const Json& id, Object& target, std::string_view where) {
  const std::string key = IdKey(id);
  if (key.empty()) {
    Error(where, "an id is a non-empty string or an integer, got " + ShortJson(id));
    return false;
  }
  // On a duplicate, emplace leaves the first object under the id.
  if (!ids_.emplace(key, &target).second) {
    Error(where, "id " + ShortJson(id) + " is already used in this file");
    return false;
  }
  return true;
}

void ContentLoad::AddFailedId(const Json& id) {
  const std::string key = IdKey(id);
  // An id that already names a loaded object stays usable.
  if (!key.empty() && !ids_.count(key)) failedIds_.insert(key);
}

Object* ContentLoad::FindId(const Json& id) const {
  const auto it = ids_.find(IdKey(id));
  return it == ids_.end() ? nullptr : it->second;
}

bool ContentLoad::IsFailedId(const Json& id) const { return failedIds_.count(IdKey(id)) != 0; }

}  // namespace engine
