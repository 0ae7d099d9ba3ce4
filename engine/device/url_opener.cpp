/*
 * Checks an address, then passes it to a launcher or spawns the opener itself. Spawned pids stay
 * in children_ until a later Open or the destructor collects them.
 */
#include "engine/device/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/log.h"

extern char** environ;

namespace engine {

namespace {

constexpr std::string_view SCHEME = "https://";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  // tolower is undefined for negative char values, hence the unsigned casts.
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

UrlOpener::UrlOpener(Runtime&) {}

UrlOpener::~UrlOpener() { ReapFinished(); }

bool UrlOpener::IsOpenable(std::string_view url) {
  if (!StartsWithNoCase(url, SCHEME)) return false;
  const std::string_view rest = url.substr(SCHEME.size());
  if (rest.empty() || rest.front() == '/') return false;  // no host
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

bool UrlOpener::Open(std::string_view url) {
  ReapFinished();
  if (!IsOpenable(url)) {
    Log::Warning("UrlOpener: refused to open \"{}\": only https addresses are opened", url);
    return false;
  }
  const std::vector<std::string> argv{"xdg-open", std::string(url)};
  const bool started = launcher_ ? launcher_(argv) : SpawnDetached(argv);
  if (!started) Log::Warning("UrlOpener: could not start the browser for \"{}\"", url);
  return started;
}

void UrlOpener::SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

bool UrlOpener::SpawnDetached(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // These pointers borrow from argv's strings, which must outlive the spawn call.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  // The spawn call finds the end of the arguments by this null.
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  children_.push_back(pid);
  return true;
}

void UrlOpener::ReapFinished() {
  // With WNOHANG, waitpid gives 0 for a child still running, which stays listed. A pid means it
  // was reaped and -1 that it cannot be waited for; both leave the list.
  std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
