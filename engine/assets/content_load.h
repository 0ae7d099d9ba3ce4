#pragma once
// ContentLoad: the state of loading one content file. Errors are logged as one
// line each, "<file>: <where>: <what>", and loading goes on. Local ids name the
// file's objects and components; references are collected while the file is
// read and resolved once it is built, so they may point forwards.

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/content_converters.h"
#include "engine/core/object.h"

namespace engine {

struct FieldType;

/// A reference field read from the file, waiting for the whole file to be built.
struct PendingReference {
  void* address = nullptr;          // the Ref or shared_ptr to set
  const FieldType* type = nullptr;  // ObjectRef, ComponentRef or AssetRef
  const Json* value = nullptr;      // {"ref": id}, {"template": path} or {"asset": path}; lives in the document
  std::string where;                // the field, as error lines name it
};

class ContentLoad {
 public:
  /// requester: who asked for this file ("" for a direct load); named in whole-file failures.
  explicit ContentLoad(std::string file, std::string requester = {});

  const std::string& File() const { return file_; }

  /// Logs "<file>: <where>: <message>".
  void Error(std::string_view where, std::string_view message) const;
  /// Logs a failure of the whole file: "<file>: <message>", naming the requester when there is one.
  void FileError(std::string_view message) const;

  /// Names an object or component. The id is a string or an integer; false (logged) for another
  /// kind of value or an id already in use.
  bool AddId(const Json& id, Object& target, std::string_view where);
  /// Records the id of something that failed to load: references to it read none without another error.
  void AddFailedId(const Json& id);
  /// The object or component with that id, or nullptr.
  Object* FindId(const Json& id) const;
  bool IsFailedId(const Json& id) const;

  void AddReference(PendingReference reference) { references_.push_back(std::move(reference)); }
  const std::vector<PendingReference>& References() const { return references_; }

 private:
  static std::string IdKey(const Json& id);

  std::string file_;
  std::string requester_;
  std::unordered_map<std::string, Object*> ids_;
  std::unordered_set<std::string> failedIds_;
  std::vector<PendingReference> references_;
};

}  // namespace engine
