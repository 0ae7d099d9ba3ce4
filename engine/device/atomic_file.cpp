/*
 * Replaces, reads and sets aside whole files. A write goes to a temporary file, is flushed, and
 * only then renamed over the target, so a failure before the rename leaves the old contents in
 * place; the result names the failed step and its system error.
 */
#include "engine/device/atomic_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int fd, const std::string& contents) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  // write may take fewer bytes than asked, so the loop goes on from where it stopped; a signal
  // before any byte gives EINTR and is retried.
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

WriteResult WriteFileAtomically(const fs::path& path, const std::string& contents) {
  // Beside the target, so the rename stays within one file system, where it is atomic.
  const fs::path temporary = path.string() + ".tmp";
  const auto failed = [](const char* step, const fs::path& file, int error) {
    return WriteResult{fmt::format("cannot {} {}: {}", step, file.string(), std::strerror(error))};
  };
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return failed("write", temporary, errno);
  // Flushing before the rename keeps a crash from leaving the final name on unwritten data.
  bool written = WriteAll(fd, contents) && ::fsync(fd) == 0;
  int writeError = errno;
  // close reports late write errors on some file systems (network ones): a failed close is a failed write.
  if (::close(fd) != 0 && written) {
    written = false;
    writeError = errno;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return failed("write", temporary, writeError);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    // Saved first, since unlink may change errno.
    const int renameError = errno;
    ::unlink(temporary.c_str());
    return failed("replace", path, renameError);
  }
  // Best effort: the new file is already in place, and some file systems refuse to flush a folder.
  SyncFolder(path.parent_path());
  return {};
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file sets failbit on text, not badbit on in, so it reads as an empty string.
  if (in.bad()) return std::nullopt;
  return text.str();
}

std::optional<fs::path> SetFileAside(const fs::path& path) {
  for (int n = 1; n < 1000; ++n) {
    const fs::path aside = path.string() + ".corrupt-" + std::to_string(n);
    std::error_code ec;
    // Skips names in use, since rename would overwrite an earlier copy: with .corrupt-1 present
    // the file becomes .corrupt-2.
    if (fs::exists(aside, ec)) continue;
    fs::rename(path, aside, ec);
    if (ec) {
      Log::Error("Cannot move {} aside: {}", path.string(), ec.message());
      return std::nullopt;
    }
    return aside;
  }
  Log::Error("Cannot move {} aside: too many corrupt copies", path.string());
  return std::nullopt;
}

}  // namespace engine
