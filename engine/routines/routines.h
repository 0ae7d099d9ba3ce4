#pragma once
// The runtime service that owns and resumes step routines.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/runtime.h"

namespace engine {

class Routines final : public RuntimeService, public FrameSystem {
 public:
  explicit Routines(Runtime& runtime);
  ~Routines() override;

  static Routines& Of(Runtime& runtime) { return runtime.Service<Routines>(); }

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle routine);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle routine) const;
  std::size_t RunningCount() const;

  void Step(FrameStage stage) override;

 private:
  friend struct detail::NestedAwaiter;

  struct Entry {
    Routine::Handle handle;  // null once ended; the slot is compacted later
    std::uint64_t id = 0;
    Ref<Component> owner;
    SceneObject* object = nullptr;    // valid while owner is alive
    std::uint64_t deactivations = 0;  // owner object's count at start
    std::int64_t waitFrame = 0;       // frame in which the current wait began
    bool stopRequested = false;       // stopped from inside its own step
  };

  /// Starts `routine` on the owner of the running routine `waiting`.
  RoutineHandle StartNested(Routine::Handle waiting, Routine routine);
  std::size_t IndexOf(std::uint64_t id) const;
  bool OwnerGone(const Entry& entry) const;
  bool Ready(const Entry& entry, FrameStage stage) const;
  /// Resumes entry `index` and handles what it waits for next (or its end).
  void Resume(std::size_t index);
  /// Turns the relative targets of a fresh wait into absolute ones.
  void BeginWait(Entry& entry);
  void Finish(std::size_t index);
  void Compact();

  Runtime& runtime_;
  std::vector<Entry> entries_;
  std::unordered_map<std::uint64_t, std::size_t> indexById_;  // running routines only
  std::uint64_t nextId_ = 1;
  std::vector<std::uint64_t> executing_;  // routines whose frames are on the stack, innermost last
  bool compactNeeded_ = false;

  bool Executing(std::uint64_t id) const;
};

}  // namespace engine
