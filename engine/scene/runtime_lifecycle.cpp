// Activation, enabling and destruction of objects and components: the hook
// calls of component.h happen here and only here.

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace engine {

// On an inactive owner nothing runs here: awoken_ stays false, and Activate gives the component
// its Awake later. The flag is set before the call, so an activation started from inside Awake
// does not run the hook a second time.
void Runtime::OnComponentAttached(Component& component) {
  SceneObject& object = component.Owner();
  if (!object.activeInHierarchy_) return;  // Awake waits for activation
  component.awoken_ = true;
  component.Awake();
  // Awake may have destroyed or disabled the component, switched its owner off, or had it enabled
  // through a nested activation, so every condition is read again after the hook.
  if (component.IsAlive() && component.enabled_ && object.activeInHierarchy_ && !component.inEnabledState_) {
    EnableComponent(component);
  }
}

// Looks one level up only, so the parent's activeInHierarchy_ must already be current. A root has
// no parent to ask and counts as active only inside a scene that is not the template store, which
// keeps whole template trees inactive.
void Runtime::RefreshActive(SceneObject& object) {
  const SceneObject* parent = object.parent_;
  bool shouldBeActive = object.activeSelf_ && object.IsAlive();
  if (parent) {
    shouldBeActive = shouldBeActive && parent->activeInHierarchy_;
  } else {
    shouldBeActive = shouldBeActive && object.scene_ && object.scene_->Kind() != SceneKind::Templates;
  }
  if (shouldBeActive == object.activeInHierarchy_) return;
  if (shouldBeActive) {
    Activate(object);
  } else {
    Deactivate(object);
  }
}

// The whole tree turns active first, so a parent's Awake already sees its
// children active; then, parent before children, each component gets Awake
// then OnEnable. Hooks may add components (they are visited) or deactivate
// objects (those are skipped from then on).
void Runtime::Activate(SceneObject& object) {
  std::vector<SceneObject*> activated;
  // Children that are already active are left out, so no object enters the list twice.
  const std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
    o.activeInHierarchy_ = true;
    activated.push_back(&o);
    for (const auto& child : o.children_) {
      if (child->activeSelf_ && child->IsAlive() && !child->activeInHierarchy_) mark(*child);
    }
  };
  mark(object);
  for (SceneObject* o : activated) {
    // Indexed, with the size read each round, because a hook may append to components_ and
    // invalidate iterators. The component reference survives such growth, since the vector holds
    // pointers.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      if (!o->activeInHierarchy_) break;
      Component& component = *o->components_[i];
      if (!component.IsAlive()) continue;
      if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
      }
      if (component.IsAlive() && component.enabled_ && o->activeInHierarchy_ && !component.inEnabledState_) {
        EnableComponent(component);
      }
    }
  }
}

// The flag drops before any OnDisable, so hooks see the object as inactive. Children that were
// already inactive are skipped and their deactivation count does not move.
void Runtime::Deactivate(SceneObject& object) {
  object.activeInHierarchy_ = false;
  ++object.deactivations_;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (component.inEnabledState_) DisableComponent(component);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    SceneObject& child = *object.children_[i];
    if (child.activeInHierarchy_) Deactivate(child);
  }
}

// State, hook lists and the Start queue are settled before OnEnable, so a hook that disables its
// own component finds everything in place to undo. startQueued_ prevents a second queue entry when
// a component is switched off and on again before its start.
void Runtime::EnableComponent(Component& component) {
  component.inEnabledState_ = true;
  ListComponent(component);
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    pendingStarts_.emplace_back(&component);
  }
  component.OnEnable();
}

void Runtime::DisableComponent(Component& component) {
  component.inEnabledState_ = false;
  UnlistComponent(component);
  component.OnDisable();
}

namespace {

// A slot is the component's index in the list, and a negative one means unlisted. With three
// entries present the new component gets slot 3; a second call changes nothing.
void AddTo(std::vector<Component*>& items, std::int32_t& slot, Component& component) {
  if (slot >= 0) return;
  slot = static_cast<std::int32_t>(items.size());
  items.push_back(&component);
}

}  // namespace

void Runtime::ListComponent(Component& component) {
  const std::uint32_t hooks = component.type_->Hooks();
  if (hooks & kHookUpdate) AddTo(update_.items, component.updateSlot_, component);
  if (hooks & kHookLateUpdate) AddTo(lateUpdate_.items, component.lateUpdateSlot_, component);
  if (hooks & kHookFixedUpdate) AddTo(fixedUpdate_.items, component.fixedUpdateSlot_, component);
}

void Runtime::UnlistComponent(Component& component) {
  // Blanking the entry instead of erasing it keeps the other slots true: removing slot 1 of 0, 1,
  // 2 leaves the others at 0 and 2, and no entry shifts under a pass that is walking the list.
  const auto remove = [](HookList& list, std::int32_t& slot) {
    if (slot < 0) return;
    list.items[static_cast<std::size_t>(slot)] = nullptr;  // tombstone; compacted after the pass
    list.dirty = true;
    slot = -1;
  };
  remove(update_, component.updateSlot_);
  remove(lateUpdate_, component.lateUpdateSlot_);
  remove(fixedUpdate_, component.fixedUpdateSlot_);
}

// OnDisable of every enabled component in the tree, then OnDestroy of every
// component that had its Awake; parents before children in both passes.
void Runtime::RunDestroyHooks(SceneObject& object) {
  // Unlike Deactivate, this descends into inactive children too.
  const std::function<void(SceneObject&)> disable = [&](SceneObject& o) {
    if (o.activeInHierarchy_) {
      o.activeInHierarchy_ = false;
      ++o.deactivations_;
    }
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (c.inEnabledState_) DisableComponent(c);
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) disable(*o.children_[i]);
  };
  const std::function<void(SceneObject&)> destroy = [&](SceneObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      UnlistComponent(c);
      // A component that never had Awake gets no OnDestroy, and clearing the flag first keeps the
      // hook from running twice.
      if (c.awoken_) {
        c.awoken_ = false;
        c.OnDestroy();
      }
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) destroy(*o.children_[i]);
  };
  // Two full passes, so the disabling has gone through the whole tree before the first OnDestroy
  // runs.
  disable(object);
  destroy(object);
}

void Runtime::DestroyComponentNow(Component& component) {
  SceneObject& owner = component.Owner();
  if (component.inEnabledState_) DisableComponent(component);
  UnlistComponent(component);
  if (component.awoken_) {
    component.awoken_ = false;
    component.OnDestroy();
  }
  auto& list = owner.components_;
  // The search starts after the hooks, which may have changed the list. Erasing frees the
  // component, so the reference passed in is dead from here on and the loop must not continue.
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &component) {
      list.erase(it);
      return;
    }
  }
}

}  // namespace engine
