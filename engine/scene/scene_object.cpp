/*
 * Tree nodes own their children and components, while parent and scene links are plain pointers.
 * Only roots carry a scene, so scene queries climb to the root first and sibling operations choose
 * between the parent's children and the scene's roots. Changes to activity and newly attached
 * components are passed to the runtime, which runs the hooks.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"

namespace engine {

SceneObject::SceneObject(Runtime& runtime, std::string name) : runtime_(runtime), transform_(*this) {
  SetName(std::move(name));
}

// Members would otherwise be destroyed in reverse declaration order, components before children,
// so the order is forced here.
SceneObject::~SceneObject() {
  // Children first, then components: a component's destructor may still look at its object.
  children_.clear();
  components_.clear();
}

Scene* SceneObject::GetScene() const {
  const SceneObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("Layer {} of \"{}\" is outside 0..31", layer, Name());
    return;
  }
  layer_ = layer;
}

bool SceneObject::HasTag(const std::string& tag) const {
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

void SceneObject::AddTag(const std::string& tag) {
  if (!HasTag(tag)) tags_.push_back(tag);
}

void SceneObject::RemoveTag(const std::string& tag) { std::erase(tags_, tag); }

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // The own flag changes in any case; hooks run only if the effective state changes, so not under
  // an inactive parent.
  if (IsAlive()) runtime_.RefreshActive(*this);
}

// Takes one name per level: "a/b/c" looks for child "a", then asks it for "b/c". Siblings may
// share a name, so a dead end moves on to the next match.
SceneObject* SceneObject::Find(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string name = path.substr(0, slash);
  for (const auto& child : children_) {
    if (!child->IsAlive() || child->Name() != name) continue;
    if (slash == std::string::npos) return child.get();
    if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

namespace {

template <class Container>
int IndexIn(const Container& container, const SceneObject* object) {
  for (std::size_t i = 0; i < container.size(); ++i) {
    if (container[i].get() == object) return static_cast<int>(i);
  }
  return -1;
}

// The target is the index in the finished list: moving 0 to 2 in A B C D removes A, then inserts
// it at 2, giving B C A D.
template <class Container>
void MoveTo(Container& container, int from, int to) {
  to = std::clamp(to, 0, static_cast<int>(container.size()) - 1);
  if (from < 0 || from == to) return;
  auto moving = std::move(container[static_cast<std::size_t>(from)]);
  container.erase(container.begin() + from);
  container.insert(container.begin() + to, std::move(moving));
}

}  // namespace

int SceneObject::SiblingIndex() const {
  if (parent_) return IndexIn(parent_->children_, this);
  return scene_ ? IndexIn(scene_->roots_, this) : -1;
}

void SceneObject::SetSiblingIndex(int index) {
  if (parent_) {
    MoveTo(parent_->children_, IndexIn(parent_->children_, this), index);
  } else if (scene_) {
    MoveTo(scene_->roots_, IndexIn(scene_->roots_, this), index);
  }
}

void SceneObject::SetAsLastSibling() {
  const std::size_t count = parent_ ? parent_->children_.size() : scene_ ? scene_->roots_.size() : 0;
  if (count > 0) SetSiblingIndex(static_cast<int>(count) - 1);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* o = parent_; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component, const TypeInfo& type) {
  Component& ref = *component;
  AttachComponent(std::move(component), type);
  return ref;
}

// Owner and type must be set before the runtime is told, because Awake may use the owner and
// listing reads the type's hooks. The reference is taken before the move empties the pointer.
void SceneObject::AttachComponent(std::unique_ptr<Component> component, const TypeInfo& type) {
  component->owner_ = this;
  component->type_ = &type;
  Component& ref = *component;
  components_.push_back(std::move(component));
  runtime_.OnComponentAttached(ref);
}

bool SceneObject::IsTemplate() const {
  const Scene* scene = GetScene();
  return scene && scene->Kind() == SceneKind::Templates;
}

}  // namespace engine
