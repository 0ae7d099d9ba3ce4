#pragma once
// A program started by a test: its standard output read line by line through a
// pipe, its standard error written to a file, its environment the test's plus the
// given variables. The destructor kills (SIGKILL) and reaps a child still running.
//
//   ChildProcess child({MONEYRUN_BINARY, "--headless"}, {{"SDL_AUDIODRIVER", "dummy"}}, data / "stderr.txt");
//   while (auto line = child.ReadLine(std::chrono::minutes(5))) ...
//   EXPECT_EQ(child.Wait(), 0);

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

class ChildProcess {
 public:
  using Environment = std::vector<std::pair<std::string, std::string>>;

  /// Starts `arguments[0]` (a path); check Started().
  ChildProcess(const std::vector<std::string>& arguments, const Environment& environment,
               const std::filesystem::path& standardError);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  /// The read end of the standard output, for poll(); lines are still taken by TakeLine/ReadLine.
  int OutputFd() const { return output_; }

  /// Reads what the pipe holds now without waiting; false once the output has ended.
  bool ReadAvailable();
  /// The next complete line read so far, if any.
  std::optional<std::string> TakeLine();
  /// The next line, waiting up to `timeout` for it; none at the end of the output or on time-out.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
  /// Every line still to come, up to the end of the output (after the child died or closed it).
  std::vector<std::string> ReadRemainingLines();

  /// SIGKILL: the child dies at once.
  void Kill();
  /// SIGTERM: the child is asked to quit.
  void Terminate();
  /// Reaps the child: its exit code, or 128 + the signal that ended it.
  int Wait();

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  bool outputEnded_ = false;
  std::string buffered_;
  std::optional<int> status_;
};

/// A kB figure ("VmRSS", "VmHWM") of /proc/<pid>/status; none when the process or the figure is gone.
std::optional<long> ProcessStatusKb(pid_t pid, const std::string& key);

}  // namespace test_support
