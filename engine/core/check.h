#pragma once
// Checks for programmer errors: a broken invariant, or a handle that is null
// only when the calling code is wrong. Faults in content or at run time are not
// checked here: they are logged (log.h) and the game carries on.
//
//   ENGINE_CHECK_OR_RETURN(target != nullptr, Listener{});  // returns the stated safe value
//   ENGINE_CHECK_OR_RETURN(index < Count());                  // in a function returning void
//   if (!ENGINE_CHECK(part)) continue;                        // any other safe path
//
// The condition is evaluated once. A failed check goes to one replaceable
// handler and then the caller takes its safe path. The default handler stops a
// debug build at once (after logging the failure); a release build (NDEBUG) logs
// one error line the first time each check fails and carries on. The shared test
// main reports every failure as an error line, which fails the running test
// unless the test expects it.

#include <atomic>
#include <functional>
#include <string>

namespace engine {

/// One check in the source. Every failure of that check passes the same site.
struct CheckSite {
  const char* condition;
  const char* file;
  int line;
  std::atomic<bool> reported{false};  // set by LogFailedCheckOnce
};

using CheckHandler = std::function<void(CheckSite& site)>;

/// Replaces the handler; returns the previous one so a scope can restore it.
/// Passing an empty handler restores the default of this build.
CheckHandler SetCheckHandler(CheckHandler handler);

/// The default of a debug build: logs the failure as an error line, then aborts.
void StopOnFailedCheck(CheckSite& site);
/// The default of a release build: logs the first failure of each site as an error line.
void LogFailedCheckOnce(CheckSite& site);

/// "check failed: <condition> (<file name>:<line>)".
std::string DescribeFailedCheck(const CheckSite& site);

namespace detail {
/// Hands the site to the current handler.
void FailCheck(CheckSite& site);
}  // namespace detail

}  // namespace engine

/// True when condition holds; otherwise reports the failure and reads false.
#define ENGINE_CHECK(condition)                                                                       \
  (static_cast<bool>(condition) ? true                                                                \
                                : (::engine::detail::FailCheck([]() -> ::engine::CheckSite& {         \
                                     static ::engine::CheckSite site{#condition, __FILE__, __LINE__}; \
                                     return site;                                                     \
                                   }()),                                                              \
                                   false))

/// Returns from the enclosing function (with the value given, if any) when condition fails.
#define ENGINE_CHECK_OR_RETURN(condition, ...)        \
  do {                                                \
    if (!ENGINE_CHECK(condition)) return __VA_ARGS__; \
  } while (false)
