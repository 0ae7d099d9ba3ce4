#pragma once
// UiRegistry: the enabled UI components of each object, kept by their
// OnEnable/OnDisable, so that the per-frame walks find them with one lookup
// per object instead of searching every component.

#include <unordered_map>
#include <vector>

namespace engine {

class CanvasGroup;
class Graphic;
class LayoutGroup;
class RectClip;
class ScrollList;
class SceneObject;
class Selectable;

/// One object's enabled UI components, in the order they were enabled. Entries
/// may have been destroyed during this frame: check IsAlive.
struct UiParts {
  std::vector<Graphic*> graphics;
  std::vector<Selectable*> selectables;
  std::vector<CanvasGroup*> groups;
  std::vector<RectClip*> clips;
  std::vector<LayoutGroup*> layouts;
  std::vector<ScrollList*> scrollLists;

  bool Empty() const {
    return graphics.empty() && selectables.empty() && groups.empty() && clips.empty() && layouts.empty() &&
           scrollLists.empty();
  }
};

class UiRegistry {
 public:
  /// The object's parts, or nullptr when it has no enabled UI component.
  const UiParts* Find(const SceneObject& object) const {
    const auto it = parts_.find(&object);
    return it == parts_.end() ? nullptr : &it->second;
  }

  template <class T>
  void Add(const SceneObject& object, T& component) {
    ListOf<T>(parts_[&object]).push_back(&component);
  }
  template <class T>
  void Remove(const SceneObject& object, T& component) {
    const auto it = parts_.find(&object);
    if (it == parts_.end()) return;
    std::erase(ListOf<T>(it->second), &component);
    if (it->second.Empty()) parts_.erase(it);
  }

 private:
  template <class T>
  static std::vector<T*>& ListOf(UiParts& parts);

  std::unordered_map<const SceneObject*, UiParts> parts_;
};

template <>
inline std::vector<Graphic*>& UiRegistry::ListOf<Graphic>(UiParts& parts) {
  return parts.graphics;
}
template <>
inline std::vector<Selectable*>& UiRegistry::ListOf<Selectable>(UiParts& parts) {
  return parts.selectables;
}
template <>
inline std::vector<CanvasGroup*>& UiRegistry::ListOf<CanvasGroup>(UiParts& parts) {
  return parts.groups;
}
template <>
inline std::vector<RectClip*>& UiRegistry::ListOf<RectClip>(UiParts& parts) {
  return parts.clips;
}
template <>
inline std::vector<LayoutGroup*>& UiRegistry::ListOf<LayoutGroup>(UiParts& parts) {
  return parts.layouts;
}
template <>
inline std::vector<ScrollList*>& UiRegistry::ListOf<ScrollList>(UiParts& parts) {
  return parts.scrollLists;
}

}  // namespace engine
