#pragma once
// A component that writes every lifecycle hook it receives to a shared log as
// "<name>.<Hook>", for tests that assert exact call sequences.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace test_support {

using HookLog = std::vector<std::string>;

class HookProbe : public engine::Component {
 public:
  HookLog* log = nullptr;
  std::string label;
  /// Optional extra work run inside the named hook, after it was logged.
  std::function<void(HookProbe&)> onAwake, onStart, onUpdate, onDestroy;

  void Awake() override { Record("Awake", onAwake); }
  void OnEnable() override { Record("OnEnable", {}); }
  void Start() override { Record("Start", onStart); }
  void Update() override { Record("Update", onUpdate); }
  void LateUpdate() override { Record("LateUpdate", {}); }
  void FixedUpdate() override { Record("FixedUpdate", {}); }
  void OnDisable() override { Record("OnDisable", {}); }
  void OnDestroy() override { Record("OnDestroy", onDestroy); }

 private:
  void Record(const char* hook, const std::function<void(HookProbe&)>& extra) {
    if (log) log->push_back((label.empty() ? Owner().Name() : label) + "." + hook);
    if (extra) extra(*this);
  }
};

/// Adds a probe logging into `log` under the object's name.
inline HookProbe& AddProbe(engine::SceneObject& object, HookLog& log) {
  // Set the log before the hooks of an active object run: build it inactive-safe.
  const bool wasActive = object.ActiveSelf();
  object.SetActive(false);
  HookProbe& probe = object.AddComponent<HookProbe>();
  probe.log = &log;
  object.SetActive(wasActive);
  return probe;
}

}  // namespace test_support
