#pragma once
// Crash-safe file writes: the new contents go to a temporary file beside the
// target, are flushed to disk, renamed over the target, and the folder is
// flushed too. A crash at any point leaves either the old file or the new one.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// What a write did. The writer logs nothing: the caller reports a failure once, in its own words.
struct WriteResult {
  /// Empty when the write succeeded; otherwise the step that failed and why
  /// ("cannot write <file>: <reason>").
  std::string error;
  bool Ok() const { return error.empty(); }
};

/// Replaces the file's contents. When any step fails (full disk, read-only
/// folder, file size limit) the old file is untouched and no temporary is left.
[[nodiscard]] WriteResult WriteFileAtomically(const std::filesystem::path& path, const std::string& contents);

/// The whole file, or none when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// Moves a file that must not be overwritten out of the way, under a new name
/// "<name>.corrupt-<n>" that does not exist yet. Returns the new path, or none.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path);

}  // namespace engine
