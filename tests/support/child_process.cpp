/*
 * Starts a program with posix_spawn and follows it through its pid and the read end of a pipe. The
 * constructor sets both only when the spawn succeeds; otherwise they stay -1 and the other methods
 * find no child. ReadAvailable moves pipe bytes into a buffer and TakeLine cuts lines from it;
 * ReadLine and ReadRemainingLines combine the two, waiting with poll. Wait stores the exit status,
 * after which Kill, Terminate and the destructor leave the pid alone.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>

extern char** environ;

namespace test_support {

namespace {

// The test's environment with `overrides` replacing or adding variables, as "NAME=value" strings.
std::vector<std::string> MergedEnvironment(const ChildProcess::Environment& overrides) {
  std::set<std::string> replaced;
  for (const auto& [name, value] : overrides) replaced.insert(name);
  std::vector<std::string> merged;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    if (!replaced.contains(text.substr(0, text.find('=')))) merged.push_back(text);
  }
  for (const auto& [name, value] : overrides) merged.push_back(name + "=" + value);
  return merged;
}

// The pointers borrow the strings' own buffers, so the vector must outlive them unchanged; the
// closing null is how argv and envp mark their end.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const Environment& environment,
                           const std::filesystem::path& standardError) {
  int pipeEnds[2];
  // Close-on-exec keeps the child from inheriting the original pipe ends; the duplicate made as
  // descriptor 1 does not carry the flag and survives the exec.
  if (arguments.empty() || ::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
  std::vector<std::string> argv = arguments;
  std::vector<std::string> envp = MergedEnvironment(environment);
  std::vector<char*> argvPointers = Pointers(argv);
  std::vector<char*> envpPointers = Pointers(envp);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, standardError.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argvPointers[0], &actions, nullptr, argvPointers.data(), envpPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  // The parent's write end is closed by now: left open, it would keep the pipe from ever reporting
  // its end, and ReadRemainingLines would not finish.
  if (failed != 0) {
    ::close(pipeEnds[0]);
    return;
  }
  pid_ = pid;
  output_ = pipeEnds[0];
  ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
  // Without the kill, Wait would block until the child ended by itself.
  if (pid_ > 0 && !status_) {
    Kill();
    Wait();
  }
  if (output_ >= 0) ::close(output_);
}

bool ChildProcess::ReadAvailable() {
  char chunk[4096];
  while (!outputEnded_ && output_ >= 0) {
    const ssize_t got = ::read(output_, chunk, sizeof chunk);
    if (got > 0) {
      buffered_.append(chunk, static_cast<std::size_t>(got));
    } else if (got == 0) {
      outputEnded_ = true;
    } else if (errno == EINTR) {
      continue;
    } else {
      // EAGAIN only means the pipe is empty for now; another error counts as the end, so callers
      // stop looping.
      if (errno != EAGAIN) outputEnded_ = true;
      break;
    }
  }
  return !outputEnded_;
}

std::optional<std::string> ChildProcess::TakeLine() {
  const std::size_t end = buffered_.find('\n');
  if (end == std::string::npos) return std::nullopt;
  std::string line = buffered_.substr(0, end);
  buffered_.erase(0, end + 1);
  return line;
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (auto line = TakeLine()) return line;
    // Lines that came with the last bytes are still handed out; a final piece without a newline
    // stays for ReadRemainingLines.
    if (!ReadAvailable()) return TakeLine();
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd watched{output_, POLLIN, 0};
    ::poll(&watched, 1, static_cast<int>(left.count()));
  }
}

std::vector<std::string> ChildProcess::ReadRemainingLines() {
  std::vector<std::string> lines;
  while (ReadAvailable()) {
    pollfd watched{output_, POLLIN, 0};
    ::poll(&watched, 1, -1);
  }
  while (auto line = TakeLine()) lines.push_back(*line);
  if (!buffered_.empty()) lines.push_back(std::exchange(buffered_, {}));
  return lines;
}

void ChildProcess::Kill() {
  // Once reaped, the pid may belong to another process, so it gets no signal.
  if (pid_ > 0 && !status_) ::kill(pid_, SIGKILL);
}

void ChildProcess::Terminate() {
  if (pid_ > 0 && !status_) ::kill(pid_, SIGTERM);
}

int ChildProcess::Wait() {
  if (pid_ <= 0) return -1;
  if (!status_) {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Kept because a child can be reaped only once; death by SIGKILL (9) gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *status_;
}

std::optional<long> ProcessStatusKb(pid_t pid, const std::string& key) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The colon rules out longer keys; atol skips the blanks and stops before "kB".
    if (line.starts_with(key + ":")) return std::atol(line.c_str() + key.size() + 1);
  }
  return std::nullopt;
}

}  // namespace test_support
