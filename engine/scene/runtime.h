#pragma once
// Runtime: one game world. Owns the scenes, the clocks, the global generator,
// the device clock, the per-type singleton slots and the runtime services
// (routines, physics, tweens, ...), and runs the frame in a fixed order.
// Tests build a fresh Runtime per case; nothing survives it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// The points of the frame at which runtime services step (see Runtime::Frame).
enum class FrameStage {
  FixedStep,    // each fixed step, after FixedUpdate: physics step and contact delivery
  Input,        // finger events
  AfterUpdate,  // routines waiting on frames, times or conditions
  Animation,    // tweens, animators, spline followers (in service order)
  Cameras,      // virtual-camera brains
  Render,
  EndOfFrame,  // end-of-frame routines
};

/// A service that steps at some frame stages. Order within a stage: ascending
/// order value, then registration order.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Step(FrameStage stage) = 0;
};

/// Base of runtime services (Runtime::Service<T>); built on first use with the runtime.
class RuntimeService {
 public:
  virtual ~RuntimeService() = default;
};

/// The singleton slot of one class (game/framework's Singleton<T> uses it).
struct SingletonSlot {
  Ref<Component> instance;
  bool initialized = false;
};

/// Loads a named scene's objects into the given (empty) scene; false when there is no such scene.
using SceneSource = std::function<bool(Runtime&, Scene& into, const std::string& name)>;

struct InstantiateParams {
  SceneObject* parent = nullptr;  // nullptr: a root of the active scene
  bool worldPose = false;         // place at position/rotation (world) instead of keeping the original's local pose
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool active = true;  // false: the clone's root starts switched off, so no hook runs until it is switched on
};

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The most recently built live runtime (static lookups such as Singleton<T>::Instance use it).
  static Runtime* Current();

  Clock& GetClock() { return clock_; }
  Random& GetRandom() { return random_; }
  DeviceClock& GetDeviceClock() { return *deviceClock_; }
  void SetDeviceClock(std::unique_ptr<DeviceClock> clock);

  // ---- Scenes -------------------------------------------------------------
  /// The scene new root objects go to. There is always one ("Untitled" at start).
  Scene& ActiveScene() { return *scenes_.front(); }
  Scene& PersistentScene() { return *persistent_; }
  Scene& Templates() { return *templates_; }
  /// Loaded scenes in load order (the active one first), without persistent and templates.
  const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes_; }
  void SetSceneSource(SceneSource source) { sceneSource_ = std::move(source); }
  /// Replaces every loaded scene by the named one at the end of this frame
  /// (or at once when no frame is running). The persistent scene stays.
  void LoadScene(const std::string& name);
  /// Loads the named scene now, into a new empty active scene, keeping nothing of the old ones.
  bool LoadSceneNow(const std::string& name);
  bool SceneLoadPending() const { return !pendingScene_.empty(); }

  // ---- Objects ------------------------------------------------------------
  /// A new, active root object of the active scene (or of the given scene).
  SceneObject& CreateObject(const std::string& name, Scene* scene = nullptr);
  /// A new object under parent.
  SceneObject& CreateChild(SceneObject& parent, const std::string& name);
  /// Clones the object's whole tree: components are built from their type
  /// descriptions, references inside the tree point into the clone. Awake and
  /// OnEnable of the clone run inside the call; Start waits for the start pass.
  SceneObject& Instantiate(const SceneObject& original, const InstantiateParams& params = {});
  /// Clones the component's object and returns the clone's matching component.
  template <class T>
  T& Instantiate(const T& original, const InstantiateParams& params = {});
  /// Requests destruction: Refs read as none at once; hooks run and memory is
  /// freed at the end of the frame. A second request is harmless.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  /// Moves a root object (or the root of the object's tree) to the persistent scene.
  void MarkPersistent(SceneObject& object);

  // ---- Lookup ---------------------------------------------------------------
  // Search order: the loaded scenes in load order, then the persistent scene;
  // within a scene its roots in order, each tree depth first (parent before
  // children, children in sibling order); on an object its components in order.
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false);
  template <class T>
  T* FindFirst(bool includeInactive = false);
  /// A root object by name (then by path) in the search order.
  SceneObject* FindObject(const std::string& path);
  void ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive = false);

  // ---- Singletons and services -----------------------------------------------
  SingletonSlot& Singleton(std::type_index type) { return singletons_[type]; }
  template <class S>
  S& Service();
  template <class S>
  S* FindService();
  void AddFrameSystem(FrameStage stage, FrameSystem& system, int order = 0);
  void RemoveFrameSystem(FrameSystem& system);

  // ---- The frame --------------------------------------------------------------
  /// Runs one frame that took realDelta seconds of real time.
  void Frame(double realDelta);
  /// Runs frames at a fixed step (headless runs and tests).
  void RunFrames(int count, double delta = 1.0 / 60.0);
  bool InFrame() const { return inFrame_; }
  /// Most fixed steps one frame may run; the rest of a backlog is dropped.
  void SetMaxFixedStepsPerFrame(int steps) { maxFixedSteps_ = steps; }

  // ---- Application messages -------------------------------------------------
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  /// Sends the quit message to every component once; QuitRequested turns true.
  void SendApplicationQuit();
  bool IsQuitting() const { return quitting_; }
  /// Game code asks the application to end; the shell quits after this frame.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;

  struct StageEntry {
    FrameSystem* system;
    int order;
    std::uint64_t sequence;
  };
  struct HookList {
    std::vector<Component*> items;
    bool dirty = false;
  };

  // Frame steps.
  void RunFixedSteps();
  void RunStage(FrameStage stage);
  void RunPendingStarts();
  void RunHookList(HookList& list, std::uint32_t hook);
  void ProcessDestroyQueue();
  void ProcessSceneLoad();

  // Lifecycle plumbing used by SceneObject and Component.
  void OnComponentAttached(Component& component);
  void Activate(SceneObject& object);
  void Deactivate(SceneObject& object);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void ListComponent(Component& component);
  void UnlistComponent(Component& component);
  void MarkTreeDestroyed(SceneObject& object);
  void DestroyTreeNow(std::unique_ptr<SceneObject> object);
  void RunDestroyHooks(SceneObject& object);
  void DestroyComponentNow(Component& component);
  void RefreshActive(SceneObject& object);
  std::unique_ptr<SceneObject> DetachObject(SceneObject& object);
  void AttachRoot(std::unique_ptr<SceneObject> object, Scene& scene, int index = -1);
  void DestroyScene(Scene& scene);
  void SendToAll(const std::function<void(Component&)>& message);
  void ForEachInScene(Scene& scene, const std::function<void(SceneObject&)>& visit, bool includeInactive);

  Clock clock_;
  Random random_;
  std::unique_ptr<DeviceClock> deviceClock_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> templates_;
  SceneSource sceneSource_;
  std::string pendingScene_;

  std::unordered_map<std::type_index, SingletonSlot> singletons_;
  std::vector<std::pair<std::type_index, std::unique_ptr<RuntimeService>>> services_;
  std::vector<StageEntry> stages_[7];
  std::uint64_t stageSequence_ = 0;

  HookList update_;
  HookList lateUpdate_;
  HookList fixedUpdate_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<SceneObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;

  int maxFixedSteps_ = 8;
  bool inFrame_ = false;
  bool quitting_ = false;
  bool quitRequested_ = false;
  Runtime* previousCurrent_ = nullptr;
};

}  // namespace engine

#include "engine/scene/runtime_impl.h"
