#pragma once
// Component: behaviour and data attached to a scene object.
//
// Hooks are called by the runtime only; override them as public members.
// What is guaranteed when each runs:
//   Awake       once, when the object is first active in the hierarchy (also when
//               the component itself is disabled). Siblings added in the same
//               Instantiate exist, but may not have had their own Awake yet.
//   OnEnable    each time the component becomes enabled and active in hierarchy,
//               right after Awake the first time.
//   Start       once, before the component's first Update/LateUpdate/FixedUpdate,
//               in the frame's start pass. Every object of the Instantiate that
//               created it has had Awake. A component enabled during Update
//               starts in the next frame.
//   Update / LateUpdate / FixedUpdate   while enabled and active in hierarchy.
//   OnDisable   when it stops being enabled-and-active, and before OnDestroy.
//   OnDestroy   at the end of the frame in which it (or its object) was destroyed,
//               only when Awake ran. Refs to it already read as none.
// Contacts (Collider is engine/physics) and application messages reach every
// enabled component of an active object.

#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;
class Transform;
class Runtime;
class TypeInfo;
class Collider;
struct Collision;

/// Per-frame hooks a component class overrides; the runtime calls only those.
enum ComponentHook : std::uint32_t {
  kHookUpdate = 1u << 0,
  kHookLateUpdate = 1u << 1,
  kHookFixedUpdate = 1u << 2,
};

class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = default;
  ~Component() override;

  SceneObject& Owner() const { return *owner_; }
  Transform& GetTransform() const;
  Runtime& GetRuntime() const;
  const TypeInfo& Type() const { return *type_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled and its object active in hierarchy.
  bool IsActiveAndEnabled() const;

  // Shortcuts to the owner's lookups.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Physics contacts, delivered after each physics step.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  // Application messages.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class Runtime;
  friend class TreeCloner;

  SceneObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool inEnabledState_ = false;  // OnEnable ran without a matching OnDisable
  bool startQueued_ = false;
  bool destroyQueued_ = false;
  // Slots in the runtime's per-hook lists (-1 when not listed).
  std::int32_t updateSlot_ = -1;
  std::int32_t lateUpdateSlot_ = -1;
  std::int32_t fixedUpdateSlot_ = -1;
};

}  // namespace engine
