/*
 * Path lookup starts among a scene's roots and hands the remaining path to SceneObject::Find.
 */
#include "engine/scene/scene.h"

#include "engine/scene/scene_object.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, SceneKind kind)
    : runtime_(runtime), name_(std::move(name)), kind_(kind) {}

// Defined here because destroying roots_ needs the complete SceneObject type.
Scene::~Scene() = default;

SceneObject* Scene::Find(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (!root->IsAlive() || root->Name() != rootName) continue;
    if (slash == std::string::npos) return root.get();
    // A failed branch does not end the search; another root of the same name may match.
    if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace engine
