/*
 * The templates clone by component, search live components and manage services that are created on
 * first request. Instantiate leaves the copying to the object overload and then maps the original
 * component to its counterpart by position. The searches collect through ForEachObject and filter
 * on Enabled. Service and FindService share one list keyed by exact type.
 */
#pragma once
// Template bodies of runtime.h. Included from there only.

namespace engine {

template <class T>
T& Runtime::Instantiate(const T& original, const InstantiateParams& params) {
  const SceneObject& source = original.Owner();
  SceneObject& clone = Instantiate(source, params);
  // The clone's components are in the same order as the original's.
  const auto& from = source.Components();
  const auto& to = clone.Components();
  // Matching by index picks the right copy when an object holds several T: an original at index 2
  // yields the clone's component at index 2.
  for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
    if (from[i].get() == &original) return static_cast<T&>(*to[i]);
  }
  return *clone.GetComponent<T>();
}

template <class T>
std::vector<T*> Runtime::FindAll(bool includeInactive) {
  std::vector<T*> found;
  ForEachObject([&](SceneObject& object) { object.GetComponents<T>(found); }, includeInactive);
  if (!includeInactive) {
    std::erase_if(found, [](T* c) {
      if constexpr (std::is_base_of_v<Component, T>) {
        return !static_cast<Component*>(c)->Enabled();
      } else {
        // A T not derived from Component has no enabled state to test, so it stays in the result.
        return false;
      }
    });
  }
  return found;
}

template <class T>
T* Runtime::FindFirst(bool includeInactive) {
  T* first = nullptr;
  ForEachObject(
      [&](SceneObject& object) {
        // The callback cannot end the walk, so later objects return at once and the first match
        // stands.
        if (first) return;
        std::vector<T*> here;
        object.GetComponents<T>(here);
        for (T* c : here) {
          if (includeInactive || static_cast<Component*>(c)->Enabled()) {
            first = c;
            return;
          }
        }
      },
      includeInactive);
  return first;
}

template <class S>
S& Runtime::Service() {
  if (S* existing = FindService<S>()) return *existing;
  auto service = std::make_unique<S>(*this);
  // Taken before the move below, which leaves the local pointer null.
  S& ref = *service;
  // The service is listed only once its constructor has returned, so a FindService for S made
  // inside that constructor yields null.
  services_.emplace_back(std::type_index(typeid(S)), std::move(service));
  return ref;
}

template <class S>
S* Runtime::FindService() {
  for (auto& [type, service] : services_) {
    if (type == std::type_index(typeid(S))) return static_cast<S*>(service.get());
  }
  return nullptr;
}

}  // namespace engine
