#pragma once
// Step routines: C++20 coroutines owned by a component.
//
//   Routine Door::Open() {
//     co_await WaitForSeconds(0.5f);          // scaled time
//     co_await WaitUntil([this] { return ready; });
//     co_await Slide();                        // runs a nested routine and waits for it
//   }
//   StartRoutine(*this, Open());
//
// A routine runs at once up to its first wait. It stops when its owner's object
// is deactivated or destroyed (never by disabling the component alone), or by
// StopRoutine / StopAllRoutines. Scaled waits freeze at time scale 0; real-time
// waits do not. Write routines as member coroutines of the component that owns
// them, or as free functions taking their arguments by value: a capturing
// lambda used as a coroutine dangles once the lambda object is gone.
//
// When waits resume (see Runtime::Frame): frame, frame-count, time and
// condition waits after Update in the AfterUpdate stage, never in the frame
// they were started; end-of-frame waits after rendering in the same frame.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;
class Routines;
namespace detail {
struct NestedAwaiter;
}

enum class WaitKind : std::uint8_t {
  None,        // runnable
  Frames,      // until frame number `untilFrame`
  ScaledTime,  // until scaled time `untilTime`, and not before the next frame
  RealTime,    // until real time `untilTime`, and not before the next frame
  Until,       // until `condition()` is true (checked from the next frame)
  While,       // while `condition()` is true (checked from the next frame)
  EndOfFrame,  // the end of this frame
  Routine,     // until routine `awaited` has ended
};

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

/// The coroutine type of step routines. Movable, not copyable; hand it to StartRoutine.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct WaitState {
    WaitKind kind = WaitKind::None;
    std::int64_t untilFrame = 0;
    double untilTime = 0.0;
    std::function<bool()> condition;
    std::uint64_t awaited = 0;
  };

  struct promise_type {
    WaitState wait;
    Routines* scheduler = nullptr;  // set when started

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  /// co_await on a Routine starts it on the same owner and waits for it to end.
  detail::NestedAwaiter operator co_await() &&;

 private:
  Handle handle_;
};

namespace detail {
struct NestedAwaiter {
  Routine routine;
  RoutineHandle started;
  bool await_ready() noexcept { return false; }
  bool await_suspend(Routine::Handle waiting);
  void await_resume() noexcept {}
};
}  // namespace detail

inline detail::NestedAwaiter Routine::operator co_await() && { return detail::NestedAwaiter{std::move(*this), {}}; }

namespace detail {
/// Shared body of the wait awaiters: fills the waiting routine's wait state.
struct WaitAwaiter {
  Routine::WaitState state;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the next frame.
detail::WaitAwaiter NextFrame();
/// Resumes after count frames (count <= 0 behaves as 1).
detail::WaitAwaiter WaitFrames(int count);
/// Resumes once `seconds` of scaled time have passed.
detail::WaitAwaiter WaitForSeconds(float seconds);
/// Resumes once `seconds` of real time have passed.
detail::WaitAwaiter WaitForRealSeconds(float seconds);
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);
/// Resumes at the end of this frame, after rendering.
detail::WaitAwaiter WaitForEndOfFrame();
/// Resumes once the routine has ended (at once, next frame pass, if it already has).
detail::WaitAwaiter WaitFor(RoutineHandle routine);

/// Starts a routine owned by the component; it runs at once to its first wait.
/// Returns a none handle when the routine ended without waiting or the owner's
/// object is not active.
RoutineHandle StartRoutine(Component& owner, Routine routine);
void StopRoutine(Component& owner, RoutineHandle routine);
void StopAllRoutines(Component& owner);
bool IsRoutineRunning(Component& owner, RoutineHandle routine);

}  // namespace engine
