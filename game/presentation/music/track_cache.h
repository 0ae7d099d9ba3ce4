#pragma once
// The music cache: tracks downloaded from web addresses, kept as files in one
// folder ("<persistent data>/Music") for later launches.
//
// A file's name is "<hash8>-<name>": <name> is the address's last part (after
// its last "/", "?query" and "#fragment" cut off) and <hash8> a short hash of
// the whole address (fragment cut), so two addresses that end in the same file
// name never share a cache file, and only the same address finds its cached copy.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Vesk::BackgroundMusicGenerator {

/// The longest <name> taken from an address.
constexpr std::size_t MAX_TRACK_FILE_NAME = 120;
/// The cache's total size that TrimTrackCache keeps to.
constexpr std::uintmax_t MAX_TRACK_CACHE_BYTES = std::uintmax_t{64} * 1024 * 1024;

struct TrackCacheName {
  std::string name;   // the cache file's name; "" when refused
  std::string error;  // why the address has no cache name; "" when it has one
  bool Ok() const { return error.empty(); }
};

/// The cache file name of the address. Refused: a <name> that is empty, "." or
/// "..", holds a control character, or is longer than MAX_TRACK_FILE_NAME.
TrackCacheName TrackCacheFileName(std::string_view url);

/// Removes the oldest files of the folder (by last write time) until the files
/// left take at most maxBytes; `keep` is never removed.
void TrimTrackCache(const std::filesystem::path& folder, std::uintmax_t maxBytes, const std::filesystem::path& keep);

}  // namespace Vesk::BackgroundMusicGenerator
