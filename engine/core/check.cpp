/*
 * Routes failed checks to one replaceable handler shared by the whole program, with a default
 * picked by build type.
 */
#include "engine/core/check.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

namespace engine {
namespace {

CheckHandler DefaultHandler() {
#ifdef NDEBUG
  return LogFailedCheckOnce;
#else
  return StopOnFailedCheck;
#endif
}

CheckHandler& CurrentHandler() {
  static CheckHandler handler = DefaultHandler();
  return handler;
}

}  // namespace

CheckHandler SetCheckHandler(CheckHandler handler) {
  CheckHandler previous = std::move(CurrentHandler());
  CurrentHandler() = handler ? std::move(handler) : DefaultHandler();
  return previous;
}

void StopOnFailedCheck(CheckSite& site) {
  LogLine(LogLevel::Error, DescribeFailedCheck(site));
  std::abort();
}

void LogFailedCheckOnce(CheckSite& site) {
  // The exchange reads and sets the flag in one atomic step, so when several threads fail the same
  // check at once only one logs it.
  if (site.reported.exchange(true)) return;
  LogLine(LogLevel::Error, DescribeFailedCheck(site));
}

std::string DescribeFailedCheck(const CheckSite& site) {
  const std::string_view path = site.file;
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  const std::string_view fileName = path.substr(path.find_last_of('/') + 1);
  return fmt::format("check failed: {} ({}:{})", site.condition, fileName, site.line);
}

namespace detail {

void FailCheck(CheckSite& site) { CurrentHandler()(site); }

}  // namespace detail
}  // namespace engine
