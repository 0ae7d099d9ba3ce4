#pragma once
// ObjectReader: builds scene objects, their components and children from content
// descriptions (docs/content-format.md, "Objects").

#include <string>

#include "engine/assets/content_converters.h"
#include "engine/assets/content_load.h"

namespace engine {

class Runtime;
class SceneObject;

class ObjectReader {
 public:
  ObjectReader(Runtime& runtime, ContentLoad& load) : runtime_(runtime), load_(load) {}

  /// Reads the description (a JSON object) into object (already created, normally under an inactive root so that
  /// no hook runs before every field is loaded) and builds its components and children. Children
  /// take their own active flag; the object's own flag is returned for the caller to apply.
  /// parentPath names the parent in error lines ("" for a root).
  bool Read(const Json& description, SceneObject& object, const std::string& parentPath);

  /// The name a description gives, or fallback when it gives none (a bad name is reported by Read).
  static std::string NameIn(const Json& description, const std::string& fallback);

 private:
  void ReadComponent(const Json& description, std::size_t index, SceneObject& object, const std::string& path);
  void ReadChildren(const Json& children, SceneObject& object, const std::string& path);
  /// A child that is a copy of another template ({"instance": path, ...}).
  void ReadInstance(const Json& description, SceneObject& parent, const std::string& parentPath);
  void ReadOverride(const Json& description, std::size_t index, SceneObject& clone, const std::string& text);

  Runtime& runtime_;
  ContentLoad& load_;
};

}  // namespace engine
