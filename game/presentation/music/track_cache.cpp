/*
 * Names the cache file for a track address and keeps the cache folder within a size limit. Naming
 * works on the text alone and touches no disk; trimming scans the folder afresh on each call, so
 * no index has to be kept in step with the files.
 */
#include "game/presentation/music/track_cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Vesk::BackgroundMusicGenerator {

namespace fs = std::filesystem;

namespace {

// FNV-1a, folded to 32 bits: eight hex digits in the file name.
std::uint32_t AddressHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Without the unsigned cast, bytes from 0x80 up could be negative and count as control
    // characters, which would refuse UTF-8 names.
    return byte < 0x20 || byte == 0x7f;
  });
}

}  // namespace

TrackCacheName TrackCacheFileName(std::string_view url) {
  // The hash covers the query but the name does not: "x/song.ogg?v=2#t" gives the address
  // "x/song.ogg?v=2" and the name "song.ogg", so v=1 and v=2 get separate files.
  const std::string_view address = url.substr(0, url.find('#'));
  std::string_view name = address;
  if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  name = name.substr(0, name.find('?'));

  TrackCacheName result;
  if (name.empty() || name == "." || name == "..") {
    result.error = fmt::format("the address \"{}\" names no file", url);
  } else if (HasControlCharacter(name)) {
    result.error = "the address's file name holds a control character";
  } else if (name.size() > MAX_TRACK_FILE_NAME) {
    result.error = fmt::format("the address's file name is longer than {} characters", MAX_TRACK_FILE_NAME);
  } else {
    result.name = fmt::format("{:08x}-{}", AddressHash(address), name);
  }
  return result;
}

void TrimTrackCache(const fs::path& folder, std::uintmax_t maxBytes, const fs::path& keep) {
  struct CachedFile {
    fs::path path;
    fs::file_time_type written;
    std::uintmax_t bytes;
  };
  std::vector<CachedFile> files;
  std::uintmax_t total = 0;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::uintmax_t bytes = entry.file_size(ec);
    if (ec) continue;
    // The kept file counts towards the total though it is not a candidate. With a limit of 64 and
    // sizes 30 (oldest), 20 and 25 (kept), the total of 75 drops to 45 after one removal.
    total += bytes;
    // Paths are compared as written, so keep must be spelled as the folder joined with the file
    // name.
    if (entry.path() != keep) files.push_back({entry.path(), entry.last_write_time(ec), bytes});
  }
  std::sort(files.begin(), files.end(), [](const CachedFile& a, const CachedFile& b) { return a.written < b.written; });
  for (const CachedFile& file : files) {
    if (total <= maxBytes) break;
    // A file that cannot be removed stays in the total, and the next oldest is tried.
    if (fs::remove(file.path, ec)) total -= file.bytes;
  }
}

}  // namespace Vesk::BackgroundMusicGenerator
