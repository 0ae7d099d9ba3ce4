// The frame, in the order every headless and windowed run follows.

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace engine {

void Runtime::Frame(double realDelta) {
  inFrame_ = true;
  clock_.BeginFrame(realDelta);               // advance clocks
  RunFixedSteps();                            // per step: FixedUpdate, physics step, contact callbacks
  RunStage(FrameStage::Input);                // finger events
  RunPendingStarts();                         // Start of components enabled since the last pass
  RunHookList(update_, kHookUpdate);          // Update
  RunStage(FrameStage::AfterUpdate);          // routines waiting on frames, times or conditions
  RunStage(FrameStage::Animation);            // tweens, animators, spline followers
  RunHookList(lateUpdate_, kHookLateUpdate);  // LateUpdate
  RunStage(FrameStage::Cameras);              // virtual cameras
  RunStage(FrameStage::Render);               // render
  RunStage(FrameStage::EndOfFrame);           // end-of-frame routines
  ProcessDestroyQueue();                      // deferred destroys
  inFrame_ = false;
  ProcessSceneLoad();  // a scene load asked for during the frame
}

void Runtime::RunFrames(int count, double delta) {
  for (int i = 0; i < count; ++i) Frame(delta);
}

void Runtime::RunFixedSteps() {
  const int steps = clock_.TakeFixedSteps(maxFixedSteps_);
  for (int i = 0; i < steps; ++i) {
    clock_.AdvanceFixedStep();
    clock_.SetInFixedStep(true);
    RunHookList(fixedUpdate_, kHookFixedUpdate);
    RunStage(FrameStage::FixedStep);
    clock_.SetInFixedStep(false);
  }
}

void Runtime::RunStage(FrameStage stage) {
  auto& entries = stages_[static_cast<int>(stage)];
  bool removed = false;
  // Systems added during the stage step from the next frame on.
  const std::size_t count = entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    FrameSystem* system = entries[i].system;
    if (system) {
      system->Step(stage);
    } else {
      removed = true;
    }
  }
  if (removed) std::erase_if(entries, [](const StageEntry& e) { return e.system == nullptr; });
}

// Starts added while this pass runs (a Start that enables another component)
// run in the same pass.
void Runtime::RunPendingStarts() {
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* component = pendingStarts_[i].Get();
    if (!component) continue;
    component->startQueued_ = false;
    if (component->started_ || !component->inEnabledState_) continue;  // re-queued at its next enable
    component->started_ = true;
    component->Start();
  }
  pendingStarts_.clear();
}

// Components listed while the pass runs join from the next pass; removed ones
// leave tombstones that are compacted after it.
void Runtime::RunHookList(HookList& list, std::uint32_t hook) {
  const std::size_t count = list.items.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = list.items[i];
    if (!component || !component->started_ || !component->IsAlive()) continue;
    switch (hook) {
      case kHookUpdate:
        component->Update();
        break;
      case kHookLateUpdate:
        component->LateUpdate();
        break;
      case kHookFixedUpdate:
        component->FixedUpdate();
        break;
    }
  }
  if (!list.dirty) return;
  list.dirty = false;
  std::size_t kept = 0;
  for (Component* component : list.items) {
    if (!component) continue;
    std::int32_t& slot = hook == kHookUpdate       ? component->updateSlot_
                         : hook == kHookLateUpdate ? component->lateUpdateSlot_
                                                   : component->fixedUpdateSlot_;
    slot = static_cast<std::int32_t>(kept);
    list.items[kept++] = component;
  }
  list.items.resize(kept);
}

// Destroy hooks may destroy more objects; those are handled in further passes,
// up to a bound that stops a destroy that keeps spawning destroys.
void Runtime::ProcessDestroyQueue() {
  constexpr int kMaxPasses = 16;
  int pass = 0;
  while ((!destroyQueue_.empty() || !componentDestroyQueue_.empty()) && pass < kMaxPasses) {
    ++pass;
    std::vector<Component*> components;
    components.swap(componentDestroyQueue_);
    for (Component* component : components) {
      // A component whose object is going too is handled with the object.
      if (!component->Owner().destroyQueued_) DestroyComponentNow(*component);
    }
    std::vector<SceneObject*> objects;
    objects.swap(destroyQueue_);
    // An object below another queued one dies with it.
    std::erase_if(objects, [](SceneObject* o) {
      for (SceneObject* p = o->parent_; p; p = p->parent_) {
        if (p->destroyQueued_) return true;
      }
      return false;
    });
    for (SceneObject* object : objects) RunDestroyHooks(*object);
    for (SceneObject* object : objects) DetachObject(*object);  // freed here
  }
  if (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    Log::Error("Destroy passes stopped after {} rounds; {} objects wait for the next frame", kMaxPasses,
               destroyQueue_.size() + componentDestroyQueue_.size());
  }
}

}  // namespace engine
