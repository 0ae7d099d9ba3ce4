/*
 * Connects coroutine bodies to the scheduler that resumes them. A wait function fills a WaitState,
 * co_await moves it into the waiting routine's promise, and the scheduler reads it there once the
 * routine has suspended. Awaiting another Routine starts that one through the scheduler first. The
 * free functions at the end forward to the Routines service of the owner's runtime.
 */
#include "engine/routines/routine.h"

#include "engine/core/log.h"
#include "engine/routines/routines.h"
#include "engine/scene/component.h"

namespace engine {

// Returning from here takes the coroutine to its final suspend point, so the scheduler sees it as
// done and routines waiting for it go on.
void Routine::promise_type::unhandled_exception() noexcept {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("Routine stopped by an exception: {}", e.what());
  } catch (...) {
    Log::Error("Routine stopped by an exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    // Emptying other leaves one owner per frame; otherwise both destructors would destroy it.
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

namespace detail {

bool NestedAwaiter::await_suspend(Routine::Handle waiting) {
  Routines* scheduler = waiting.promise().scheduler;
  // Runs the nested routine to its first wait before returning, while the waiting routine still
  // counts as executing.
  started = scheduler->StartNested(waiting, std::move(routine));
  if (!started) return false;  // ended without waiting: go on at once
  // Replaces the whole state, so no target or condition from the previous wait lingers.
  waiting.promise().wait = Routine::WaitState{};
  waiting.promise().wait.kind = WaitKind::Routine;
  waiting.promise().wait.awaited = started.id;
  return true;
}

void WaitAwaiter::await_suspend(Routine::Handle waiting) noexcept { waiting.promise().wait = std::move(state); }

}  // namespace detail

namespace {

detail::WaitAwaiter MakeWait(WaitKind kind) {
  detail::WaitAwaiter awaiter;
  awaiter.state.kind = kind;
  return awaiter;
}

}  // namespace

// Frame and time targets are relative; the scheduler turns them into absolute
// ones when it takes the routine back (it knows the clock).
detail::WaitAwaiter NextFrame() { return WaitFrames(1); }

detail::WaitAwaiter WaitFrames(int count) {
  auto awaiter = MakeWait(WaitKind::Frames);
  // BeginWait adds the current frame number: a count of 3 in frame 10 resumes in frame 13, and 0
  // becomes 1, so frame 11.
  awaiter.state.untilFrame = count < 1 ? 1 : count;
  return awaiter;
}

detail::WaitAwaiter WaitForSeconds(float seconds) {
  auto awaiter = MakeWait(WaitKind::ScaledTime);
  awaiter.state.untilTime = seconds;
  return awaiter;
}

detail::WaitAwaiter WaitForRealSeconds(float seconds) {
  auto awaiter = MakeWait(WaitKind::RealTime);
  awaiter.state.untilTime = seconds;
  return awaiter;
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  auto awaiter = MakeWait(WaitKind::Until);
  awaiter.state.condition = std::move(condition);
  return awaiter;
}

detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
  auto awaiter = MakeWait(WaitKind::While);
  awaiter.state.condition = std::move(condition);
  return awaiter;
}

detail::WaitAwaiter WaitForEndOfFrame() { return MakeWait(WaitKind::EndOfFrame); }

detail::WaitAwaiter WaitFor(RoutineHandle routine) {
  auto awaiter = MakeWait(WaitKind::Routine);
  // If that routine has already ended, Ready finds it not running and lets the waiter go on.
  awaiter.state.awaited = routine.id;
  return awaiter;
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  return Routines::Of(owner.GetRuntime()).Start(owner, std::move(routine));
}

void StopRoutine(Component& owner, RoutineHandle routine) { Routines::Of(owner.GetRuntime()).Stop(routine); }

void StopAllRoutines(Component& owner) { Routines::Of(owner.GetRuntime()).StopAll(owner); }

bool IsRoutineRunning(Component& owner, RoutineHandle routine) {
  return Routines::Of(owner.GetRuntime()).IsRunning(routine);
}

}  // namespace engine
