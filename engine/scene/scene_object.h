#pragma once
// SceneObject: a named node of the scene tree with a transform, a layer, tags,
// an own active flag, ordered children (sibling order is the UI drawing order)
// and components in order. Features live in components, not here.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;
class Runtime;

class SceneObject final : public Object {
 public:
  SceneObject(Runtime& runtime, std::string name);
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Runtime& GetRuntime() const { return runtime_; }
  /// The scene of the root of this object's tree.
  Scene* GetScene() const;
  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  // Layers 0..31 (physics and rendering masks); values outside are refused.
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool HasTag(const std::string& tag) const;
  void AddTag(const std::string& tag);
  void RemoveTag(const std::string& tag);
  const std::vector<std::string>& Tags() const { return tags_; }

  bool ActiveSelf() const { return activeSelf_; }
  /// Own flag and every parent's, and not a template.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Activation runs Awake/OnEnable of the tree; deactivation OnDisable and stops its routines.
  void SetActive(bool active);
  /// Bumped each time the object leaves the active-in-hierarchy state.
  std::uint64_t DeactivationCount() const { return deactivations_; }

  SceneObject* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  SceneObject& Child(std::size_t index) const { return *children_[index]; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  /// A direct child by name, or a slash-separated path of names below this object.
  SceneObject* Find(const std::string& path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const SceneObject& ancestor) const;

  /// Adds a component; on an active object its Awake and OnEnable run inside the call.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  /// Adds a component made elsewhere (from a type description).
  Component& AddComponent(std::unique_ptr<Component> component, const TypeInfo& type);

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// First component that is a T (dead ones skipped), or nullptr.
  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  /// Depth first from this object; inactive objects skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  /// This object, then its parents.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  bool IsTemplate() const;

 private:
  friend class Runtime;
  friend class Scene;
  friend class Transform;
  friend class TreeCloner;

  void AttachComponent(std::unique_ptr<Component> component, const TypeInfo& type);

  Runtime& runtime_;
  Transform transform_;
  Scene* scene_ = nullptr;  // set on roots only
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::string> tags_;
  std::uint64_t deactivations_ = 0;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyQueued_ = false;
};

}  // namespace engine

#include "engine/scene/scene_object_impl.h"
