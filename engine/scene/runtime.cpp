/*
 * Builds and tears down a game world, switches its scenes, creates, moves and finds objects, and
 * registers frame systems. Ownership follows the tree: a scene holds its roots and an object its
 * children through unique_ptr, so moving an object means moving that pointer. Destroy only flags
 * and queues, while DestroyScene flags, runs the hooks and frees in one go. LoadScene waits while
 * a frame runs, because replacing scenes frees objects the frame may still be using.
 */
#include "engine/scene/runtime.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {
// One per process, not per thread; null until a Runtime is built.
Runtime* currentRuntime = nullptr;
}  // namespace

Runtime::Runtime()
    : deviceClock_(std::make_unique<SystemDeviceClock>()),
      persistent_(std::make_unique<Scene>(*this, "Persistent", SceneKind::Persistent)),
      templates_(std::make_unique<Scene>(*this, "Templates", SceneKind::Templates)) {
  // ActiveScene() dereferences scenes_.front(), so the list must hold a scene from the start.
  scenes_.push_back(std::make_unique<Scene>(*this, "Untitled", SceneKind::Loaded));
  previousCurrent_ = currentRuntime;
  currentRuntime = this;
}

Runtime::~Runtime() {
  // Objects first (their OnDestroy may still use services), then services, newest first.
  for (auto& scene : scenes_) DestroyScene(*scene);
  DestroyScene(*persistent_);
  // Template objects are freed without destroy hooks, unlike those of the other scenes.
  templates_->roots_.clear();
  scenes_.clear();
  while (!services_.empty()) services_.pop_back();
  // With A built first and B second, destroying B makes A current again; destroying A first leaves
  // B current.
  if (currentRuntime == this) currentRuntime = previousCurrent_;
}

Runtime* Runtime::Current() { return currentRuntime; }

void Runtime::SetDeviceClock(std::unique_ptr<DeviceClock> clock) {
  // Null is ignored, since GetDeviceClock() dereferences the pointer unchecked.
  if (clock) deviceClock_ = std::move(clock);
}

// ---- Scenes -----------------------------------------------------------------

void Runtime::LoadScene(const std::string& name) {
  // Only one request is kept: a second call in the same frame replaces the first.
  pendingScene_ = name;
  if (!inFrame_) ProcessSceneLoad();
}

bool Runtime::LoadSceneNow(const std::string& name) {
  pendingScene_.clear();
  for (auto& scene : scenes_) DestroyScene(*scene);
  scenes_.clear();
  // The new scene is in place before the source runs, so objects created without a scene land in
  // it. If loading fails it stays as the active scene; the old ones are already gone.
  scenes_.push_back(std::make_unique<Scene>(*this, name, SceneKind::Loaded));
  if (!sceneSource_ || !sceneSource_(*this, *scenes_.front(), name)) {
    Log::Error("Scene \"{}\" could not be loaded", name);
    return false;
  }
  return true;
}

void Runtime::ProcessSceneLoad() {
  if (pendingScene_.empty()) return;
  // Moved into a local first, because LoadSceneNow takes the name by reference and clears
  // pendingScene_ at its start.
  const std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  LoadSceneNow(name);
}

void Runtime::DestroyScene(Scene& scene) {
  // Objects that destroy hooks create here are freed with the scene, without hooks.
  const std::size_t count = scene.roots_.size();
  // All trees are flagged before the first hook runs, so a hook sees no object of this scene as
  // alive, whatever the root order. Indexes are used because hooks may append roots and reallocate
  // the vector.
  for (std::size_t i = 0; i < count; ++i) {
    if (!scene.roots_[i]->destroyQueued_) MarkTreeDestroyed(*scene.roots_[i]);
  }
  for (std::size_t i = 0; i < count; ++i) RunDestroyHooks(*scene.roots_[i]);
  // Queued destroys of these objects are void now.
  std::erase_if(destroyQueue_, [&](SceneObject* o) { return o->GetScene() == &scene; });
  // Must precede roots_.clear(): the test reads the component's owner, and entries left behind
  // would point to freed memory.
  std::erase_if(componentDestroyQueue_, [&](Component* c) { return c->owner_->GetScene() == &scene; });
  scene.roots_.clear();
}

// ---- Objects ----------------------------------------------------------------

SceneObject& Runtime::CreateObject(const std::string& name, Scene* scene) {
  auto object = std::make_unique<SceneObject>(*this, name);
  SceneObject& ref = *object;
  // Attached before RefreshActive, so the object already has its scene by then. The reference
  // survives the move, as only the unique_ptr changes hands.
  AttachRoot(std::move(object), scene ? *scene : ActiveScene());
  RefreshActive(ref);
  return ref;
}

SceneObject& Runtime::CreateChild(SceneObject& parent, const std::string& name) {
  auto object = std::make_unique<SceneObject>(*this, name);
  SceneObject& ref = *object;
  // Only parent_ is set; scene_ is written by AttachRoot, for roots.
  ref.parent_ = &parent;
  parent.children_.push_back(std::move(object));
  RefreshActive(ref);
  return ref;
}

void Runtime::AttachRoot(std::unique_ptr<SceneObject> object, Scene& scene, int index) {
  object->parent_ = nullptr;
  object->scene_ = &scene;
  // With three roots, index 1 inserts before the second, while 3 or the default -1 appends.
  if (index < 0 || index >= static_cast<int>(scene.roots_.size())) {
    scene.roots_.push_back(std::move(object));
  } else {
    scene.roots_.insert(scene.roots_.begin() + index, std::move(object));
  }
}

// The object must be in its parent's children or its scene's roots, since the search result is
// used unchecked. No hooks run here, and the result belongs to no scene until it is attached
// again.
std::unique_ptr<SceneObject> Runtime::DetachObject(SceneObject& object) {
  auto& container = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
  auto it = std::find_if(container.begin(), container.end(), [&](const auto& p) { return p.get() == &object; });
  std::unique_ptr<SceneObject> detached = std::move(*it);
  container.erase(it);
  detached->parent_ = nullptr;
  detached->scene_ = nullptr;
  return detached;
}

void Runtime::MarkPersistent(SceneObject& object) {
  SceneObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == persistent_.get() || root->IsTemplate()) return;
  // The whole tree moves with its root, so asking for a child also moves its ancestors and
  // siblings.
  AttachRoot(DetachObject(*root), *persistent_);
}

void Runtime::Destroy(SceneObject& object) {
  if (object.destroyQueued_ || !object.IsAlive()) return;
  MarkTreeDestroyed(object);
  // Only the top of the tree is queued. Its descendants carry destroyQueued_, so a later Destroy
  // on one of them returns early.
  destroyQueue_.push_back(&object);
}

void Runtime::Destroy(Component& component) {
  if (component.destroyQueued_ || !component.IsAlive()) return;
  component.destroyQueued_ = true;
  component.MarkDestroyed();
  componentDestroyQueue_.push_back(&component);
}

void Runtime::MarkTreeDestroyed(SceneObject& object) {
  object.destroyQueued_ = true;
  object.MarkDestroyed();
  for (auto& component : object.components_) {
    component->destroyQueued_ = true;
    component->MarkDestroyed();
  }
  for (auto& child : object.children_) MarkTreeDestroyed(*child);
}

// ---- Lookup -----------------------------------------------------------------

void Runtime::ForEachInScene(Scene& scene, const std::function<void(SceneObject&)>& visit, bool includeInactive) {
  const std::function<void(SceneObject&)> walk = [&](SceneObject& object) {
    if (!object.IsAlive()) return;
    // Skips the whole subtree, not just this object.
    if (!includeInactive && !object.activeInHierarchy_) return;
    visit(object);
    // The size is read again on each pass, so children that visit appends are visited too and a
    // reallocation does no harm.
    for (std::size_t i = 0; i < object.children_.size(); ++i) walk(*object.children_[i]);
  };
  for (std::size_t i = 0; i < scene.roots_.size(); ++i) walk(*scene.roots_[i]);
}

void Runtime::ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive) {
  for (std::size_t i = 0; i < scenes_.size(); ++i) ForEachInScene(*scenes_[i], visit, includeInactive);
  ForEachInScene(*persistent_, visit, includeInactive);
}

SceneObject* Runtime::FindObject(const std::string& path) {
  for (auto& scene : scenes_) {
    if (SceneObject* found = scene->Find(path)) return found;
  }
  return persistent_->Find(path);
}

// ---- Services and frame systems ---------------------------------------------

void Runtime::AddFrameSystem(FrameStage stage, FrameSystem& system, int order) {
  auto& entries = stages_[static_cast<int>(stage)];
  const StageEntry entry{&system, order, stageSequence_++};
  // upper_bound lands after equal orders, which keeps registration order: adding 0 to 0, 0, 10
  // inserts at position 2.
  auto at = std::upper_bound(entries.begin(), entries.end(), entry,
                             [](const StageEntry& a, const StageEntry& b) { return a.order < b.order; });
  entries.insert(at, entry);
}

void Runtime::RemoveFrameSystem(FrameSystem& system) {
  for (auto& entries : stages_) {
    for (auto& entry : entries) {
      // Nulling instead of erasing keeps positions stable if a system is removed while its stage
      // is being stepped.
      if (entry.system == &system) entry.system = nullptr;  // compacted after the stage runs
    }
  }
}

// ---- Application messages ----------------------------------------------------

void Runtime::SendToAll(const std::function<void(Component&)>& message) {
  // Receivers are gathered first, so handlers may create or destroy objects freely. A component
  // destroyed by an earlier handler reads as none and is skipped, one created meanwhile gets no
  // message, and one disabled meanwhile still does.
  std::vector<Ref<Component>> receivers;
  ForEachObject([&](SceneObject& object) {
    for (auto& component : object.components_) {
      if (component->IsAlive() && component->inEnabledState_) receivers.emplace_back(component.get());
    }
  });
  for (auto& receiver : receivers) {
    if (receiver) message(*receiver);
  }
}

void Runtime::SendApplicationPause(bool paused) {
  SendToAll([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::SendApplicationFocus(bool focused) {
  SendToAll([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Runtime::SendApplicationQuit() {
  if (quitting_) return;
  // Set before sending, so a handler that calls this again returns at once.
  quitting_ = true;
  SendToAll([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
