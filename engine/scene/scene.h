#pragma once
// Scene: an ordered list of root objects. The runtime keeps the loaded scenes
// in load order, the persistent scene (objects marked to survive scene loads)
// and the template store (authored templates: never active, never updated).

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class Runtime;

enum class SceneKind { Loaded, Persistent, Templates };

class Scene {
 public:
  Scene(Runtime& runtime, std::string name, SceneKind kind);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  SceneKind Kind() const { return kind_; }
  Runtime& GetRuntime() const { return runtime_; }
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
  /// A root by name or a slash-separated path from a root.
  SceneObject* Find(const std::string& path) const;

 private:
  friend class Runtime;
  friend class SceneObject;
  friend class Transform;

  Runtime& runtime_;
  std::string name_;
  SceneKind kind_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
