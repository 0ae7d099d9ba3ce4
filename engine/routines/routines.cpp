/*
 * Keeps started coroutines in the slots of entries_ and resumes them from two frame stages,
 * AfterUpdate and EndOfFrame. Start and Step both go through Resume, which runs a coroutine to its
 * next suspension, then either arms the new wait with BeginWait or ends the routine with Finish.
 * Finish frees the coroutine frame, leaves an empty slot and resumes the routines that waited for
 * it, so one end can set off others. Routine code may start and stop routines in mid-pass, so
 * empty slots stay until Compact runs.
 */
#include "engine/routines/routines.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
}  // namespace

Routines::Routines(Runtime& runtime) : runtime_(runtime) {
  runtime.AddFrameSystem(FrameStage::AfterUpdate, *this);
  runtime.AddFrameSystem(FrameStage::EndOfFrame, *this);
}

Routines::~Routines() {
  runtime_.RemoveFrameSystem(*this);
  for (Entry& entry : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  // From here this function owns the frame: it must either destroy it or store it in an entry.
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  if (!owner.IsAlive() || !owner.Owner().ActiveInHierarchy()) {
    Log::Warning("Routine not started: \"{}\" is inactive or destroyed", owner.Owner().Name());
    handle.destroy();
    return {};
  }
  handle.promise().scheduler = this;
  Entry entry;
  entry.handle = handle;
  entry.id = nextId_++;
  entry.owner = Ref<Component>(&owner);
  entry.object = &owner.Owner();
  entry.deactivations = entry.object->DeactivationCount();
  const std::uint64_t id = entry.id;
  entries_.push_back(std::move(entry));
  // Registered before the first step, so that the routine can already be found if it stops itself.
  indexById_[id] = entries_.size() - 1;
  Resume(entries_.size() - 1);
  return IsRunning(RoutineHandle{id}) ? RoutineHandle{id} : RoutineHandle{};
}

RoutineHandle Routines::StartNested(Routine::Handle waiting, Routine routine) {
  for (const Entry& entry : entries_) {
    if (entry.handle == waiting && entry.owner) return Start(*entry.owner, std::move(routine));
  }
  return {};
}

std::size_t Routines::IndexOf(std::uint64_t id) const {
  auto it = indexById_.find(id);
  return it == indexById_.end() ? kNotFound : it->second;
}

void Routines::Stop(RoutineHandle routine) {
  const std::size_t index = IndexOf(routine.id);
  if (index == kNotFound) return;
  if (Executing(routine.id)) {
    entries_[index].stopRequested = true;  // its frame is executing: end it when it suspends
    return;
  }
  Finish(index);
}

void Routines::StopAll(const Component& owner) {
  // Ids are collected first because Stop can resume waiting routines, which may append to entries_
  // and invalidate the loop.
  std::vector<std::uint64_t> ids;
  for (const Entry& entry : entries_) {
    if (entry.handle && entry.owner.Get() == &owner) ids.push_back(entry.id);
  }
  for (std::uint64_t id : ids) Stop(RoutineHandle{id});
}

bool Routines::IsRunning(RoutineHandle routine) const { return routine && IndexOf(routine.id) != kNotFound; }

std::size_t Routines::RunningCount() const {
  std::size_t count = 0;
  for (const Entry& entry : entries_) count += entry.handle ? 1 : 0;
  return count;
}

bool Routines::OwnerGone(const Entry& entry) const {
  if (!entry.owner) return true;
  // The count catches an object switched off and on again between two checks: 3 at the start and 4
  // now ends the routine although the object is active.
  return !entry.object->ActiveInHierarchy() || entry.object->DeactivationCount() != entry.deactivations;
}

bool Routines::Ready(const Entry& entry, FrameStage stage) const {
  const Routine::WaitState& wait = entry.handle.promise().wait;
  if (wait.kind == WaitKind::EndOfFrame) return stage == FrameStage::EndOfFrame;
  if (stage != FrameStage::AfterUpdate) return false;
  const Clock& clock = runtime_.GetClock();
  if (wait.kind == WaitKind::Routine) return !IsRunning(RoutineHandle{wait.awaited});
  if (clock.FrameCount() <= entry.waitFrame) return false;  // never in the frame the wait began
  switch (wait.kind) {
    case WaitKind::None:
      return true;
    case WaitKind::Frames:
      return clock.FrameCount() >= wait.untilFrame;
    case WaitKind::ScaledTime:
      return clock.Time() >= wait.untilTime;
    case WaitKind::RealTime:
      return clock.RealTime() >= wait.untilTime;
    case WaitKind::Until:
      return wait.condition();
    case WaitKind::While:
      return !wait.condition();
    default:
      return false;
  }
}

// Must run once per wait, as it adds to the stored target: 3 frames begun in frame 10 become 13,
// and 0.5 s begun at 12.0 becomes 12.5.
void Routines::BeginWait(Entry& entry) {
  Routine::WaitState& wait = entry.handle.promise().wait;
  const Clock& clock = runtime_.GetClock();
  entry.waitFrame = clock.FrameCount();
  switch (wait.kind) {
    case WaitKind::Frames:
      wait.untilFrame += clock.FrameCount();
      break;
    case WaitKind::ScaledTime:
      wait.untilTime += clock.Time();
      break;
    case WaitKind::RealTime:
      wait.untilTime += clock.RealTime();
      break;
    default:
      break;
  }
}

// Indices stay valid while routines run: entries are only appended, and
// compaction waits for the end of the pass.
void Routines::Resume(std::size_t index) {
  Routine::Handle handle = entries_[index].handle;
  executing_.push_back(entries_[index].id);
  handle.resume();  // may start routines: entries_ may grow and move
  executing_.pop_back();
  Entry& entry = entries_[index];
  // Only now is the frame suspended, so a routine that stopped itself or deactivated its object
  // can be destroyed here.
  if (entry.handle.done() || entry.stopRequested || OwnerGone(entry)) {
    Finish(index);
    return;
  }
  BeginWait(entry);
}

void Routines::Finish(std::size_t index) {
  const std::uint64_t id = entries_[index].id;
  // Dropped from the index before waiters are resumed, so IsRunning already reports this routine
  // as ended to them.
  indexById_.erase(id);
  entries_[index].handle.destroy();
  entries_[index].handle = {};
  entries_[index].owner.Reset();
  compactNeeded_ = true;
  // Routines waiting for this one go on in the same frame.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& waiter = entries_[i];
    // A routine on the executing_ stack is already inside Resume; resuming it here would enter its
    // frame twice.
    if (!waiter.handle || Executing(waiter.id)) continue;
    const Routine::WaitState& wait = waiter.handle.promise().wait;
    if (wait.kind == WaitKind::Routine && wait.awaited == id) {
      if (OwnerGone(waiter)) {
        Finish(i);
      } else {
        Resume(i);
      }
    }
  }
}

void Routines::Step(FrameStage stage) {
  const std::size_t count = entries_.size();  // routines started during the pass wait for the next one
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    if (!entries_[i].handle) continue;
    // Tested before Ready, so that a condition using the owner is not called once the owner is
    // gone.
    if (OwnerGone(entries_[i])) {
      Finish(i);
    } else if (Ready(entries_[i], stage)) {
      Resume(i);
    }
  }
  Compact();
}

bool Routines::Executing(std::uint64_t id) const {
  return std::find(executing_.begin(), executing_.end(), id) != executing_.end();
}

void Routines::Compact() {
  if (!compactNeeded_ || !executing_.empty()) return;
  compactNeeded_ = false;
  std::erase_if(entries_, [](const Entry& entry) { return !entry.handle; });
  // Erasing shifts later entries: with slot 1 of 0, 1 and 2 empty, the entry at 2 moves to 1, so
  // the index is rewritten.
  for (std::size_t i = 0; i < entries_.size(); ++i) indexById_[entries_[i].id] = i;
}

}  // namespace engine
