#pragma once
// Singleton<T>: base of the components that exist once per runtime and live
// through scene loads (class UiManager : public Singleton<UiManager>).
//
// The first component whose creation step (Awake) runs becomes the instance,
// its object moves to the persistent scene and its OnAwake runs once; every
// later one destroys its own scene object. A lookup before any creation step
// takes the first active T in the runtime's search order; that component still
// runs OnAwake at its own creation step. The state lives in the runtime's
// singleton slot of T, so every test runtime starts empty.

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/runtime.h"

namespace PelkoBase {

template <class T>
class Singleton : public engine::Component {
 public:
  /// The registered instance of the current runtime; otherwise the first active
  /// T found (registered from then on). None, logged, when there is no T at all
  /// or no runtime.
  static T* Instance();

  /// The creation step. Subclasses put their start-up work in OnAwake.
  void Awake() final;

 protected:
  /// Runs once, on the component that becomes the instance, during its creation
  /// step; Instance() already returns it. Overrides call the base first.
  virtual void OnAwake() {}

 private:
  static engine::SingletonSlot& SlotOf(engine::Runtime& runtime) { return runtime.Singleton(typeid(T)); }
  static std::string FullName() { return engine::DemangledName(typeid(T)); }
  static void Register(engine::SingletonSlot& slot, T& instance);
};

template <class T>
T* Singleton<T>::Instance() {
  engine::Runtime* runtime = engine::Runtime::Current();
  if (!runtime) {
    engine::Log::Info("Can't find any instance of singleton {}", FullName());
    return nullptr;
  }
  engine::SingletonSlot& slot = SlotOf(*runtime);
  if (slot.instance) return static_cast<T*>(slot.instance.Get());

  const std::vector<T*> found = runtime->FindAll<T>();
  if (found.empty()) {
    engine::Log::Info("Can't find any instance of singleton {}", FullName());
    return nullptr;
  }
  if (found.size() > 1) {
    engine::Log::Info("There are more than one instances of singleton: {}", FullName());
    for (std::size_t i = 0; i < found.size(); ++i) {
      engine::Log::Info("{0}. {1}", i + 1, found[i]->Owner().Name());
    }
  }
  Register(slot, *found.front());
  slot.initialized = false;
  return found.front();
}

template <class T>
void Singleton<T>::Awake() {
  engine::SingletonSlot& slot = SlotOf(GetRuntime());
  T& self = static_cast<T&>(*this);
  if (!slot.instance || !slot.initialized) {
    Register(slot, self);
    OnAwake();
    slot.initialized = true;
  } else if (slot.instance.Get() != this) {
    GetRuntime().Destroy(Owner());
  }
}

template <class T>
void Singleton<T>::Register(engine::SingletonSlot& slot, T& instance) {
  slot.instance = engine::Ref<engine::Component>(&instance);
  instance.GetRuntime().MarkPersistent(instance.Owner());
}

}  // namespace PelkoBase
