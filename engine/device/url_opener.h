#pragma once
// UrlOpener: opens a web page in the system browser.
//
// Only https addresses are opened ("https://" and a host; the scheme in any
// case); anything else (http:, file:, javascript:, a bare path, an address
// with control characters) is refused with a warning and nothing starts. An
// address is handed over as one argument of an argument vector, never through
// a shell, so spaces, quotes or ';' in it stay part of the address.
//
// The default launcher starts the desktop's opener (`xdg-open <url>`) with
// posix_spawnp and does not wait for it; finished openers are reaped at the
// next Open and when the service ends. Tests replace the launcher to record
// what would have been started.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/runtime.h"

namespace engine {

class UrlOpener final : public RuntimeService {
 public:
  /// Starts the program argv[0] with the arguments argv[1..]; false when it could not start.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

  explicit UrlOpener(Runtime&);
  ~UrlOpener() override;
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  static UrlOpener& Of(Runtime& runtime) { return runtime.Service<UrlOpener>(); }

  /// True when the opener was started for url; false (with a warning) when the
  /// address is refused or the opener could not start.
  bool Open(std::string_view url);

  /// Replaces how the opener is started; an empty launcher restores the default.
  void SetLauncher(Launcher launcher);

  /// Whether Open accepts the address (https with a host, no control characters).
  static bool IsOpenable(std::string_view url);

 private:
  bool SpawnDetached(const std::vector<std::string>& argv);
  void ReapFinished();

  Launcher launcher_;
  std::vector<int> children_;  // pids of openers not reaped yet
};

}  // namespace engine
