/*
 * Forks so that limits, signal settings and user changes end with the child, while the report
 * comes back as text through a pipe. WithFullDisk and WithReadOnlyFolder both wrap the body in a
 * setup step run by RunInChild; a setup step that fails returns its own error as the report and
 * the body does not run. The folder's permissions are not private to the child, so the parent sets
 * them before the fork and puts them back after.
 */
#include "tests/support/disk_faults.h"

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace test_support {
namespace {

constexpr uid_t NOBODY = 65534;

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

std::string RunInChild(const ChildBody& body) {
  int fds[2];
  if (::pipe(fds) != 0) return SystemError("pipe");
  const pid_t pid = ::fork();
  if (pid < 0) return SystemError("fork");
  if (pid == 0) {
    ::close(fds[0]);
    std::string report;
    try {
      report = body();
    } catch (const std::exception& e) {
      report = std::string("the child threw: ") + e.what();
    }
    const char* data = report.data();
    std::size_t left = report.size();
    while (left > 0) {
      const ssize_t written = ::write(fds[1], data, left);
      if (written <= 0) break;
      data += written;
      left -= static_cast<std::size_t>(written);
    }
    ::_exit(0);  // no exit handlers: they belong to the test process
  }
  ::close(fds[1]);
  std::string report;
  char buffer[4096];
  // Reading to the end comes before waitpid: a report larger than the pipe holds would otherwise
  // block the child in write while the parent waited for it to exit.
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    report.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Appended to whatever was read, so a partial report is kept along with how the child ended.
  if (WIFSIGNALED(status))
    report += "the child was ended by signal " + std::to_string(WTERMSIG(status));
  else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    report += "the child failed";
  return report;
}

std::string WithFullDisk(std::size_t bytes, const ChildBody& body) {
  return RunInChild([&]() -> std::string {
    // Past the limit the kernel sends SIGXFSZ; ignored, the write fails with EFBIG instead.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return SystemError("getrlimit");
    // Only the soft limit changes; the hard limit is written back as it was read.
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return SystemError("setrlimit");
    return body();
  });
}

std::string WithReadOnlyFolder(const std::filesystem::path& folder, const ChildBody& body) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::perms before = fs::status(folder, ec).permissions();
  if (ec) return "cannot read the permissions of " + folder.string() + ": " + ec.message();
  fs::permissions(folder,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec,
                  ec);
  if (ec) return "cannot make " + folder.string() + " read-only: " + ec.message();
  std::string report = RunInChild([&]() -> std::string {
    if (::geteuid() == 0) {
      // Groups and gid go first, since after setuid the process no longer has the right to change
      // them.
      if (::setgroups(0, nullptr) != 0) return SystemError("setgroups");
      if (::setgid(NOBODY) != 0) return SystemError("setgid");
      if (::setuid(NOBODY) != 0) return SystemError("setuid");
    }
    return body();
  });
  fs::permissions(folder, before, ec);
  if (ec) report += "cannot restore the permissions of " + folder.string() + ": " + ec.message();
  return report;
}

}  // namespace test_support
