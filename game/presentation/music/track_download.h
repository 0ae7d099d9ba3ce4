#pragma once
// The blocking steps of loading a track from a web address. The music manager
// runs them off the main thread (std::async, or the HTTP client's worker) and
// waits for their results in its load routine.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/device/http_transfer.h"

namespace Vesk::BackgroundMusicGenerator {

struct FetchedTrack {
  std::string bytes;
  std::string error;  // why nothing usable arrived; "" when bytes did
};

/// An HTTP answer as a fetched track: a transport error, or a status outside 2xx, is a failure.
FetchedTrack FetchedFromHttp(const engine::HttpResponse& response);

/// The bytes of a local track file, refused past maxBytes.
FetchedTrack ReadLocalTrack(const std::filesystem::path& file, std::size_t maxBytes);

/// "" when the file decodes as a track; otherwise why it does not.
std::string CheckTrackFile(const std::filesystem::path& file);

/// Keeps downloaded bytes as the cache file `file`: they are written to a
/// temporary file beside it, kept only when they decode, renamed over `file`,
/// and the cache folder is then trimmed to cacheBytes. "" when kept; otherwise
/// why not (nothing is left behind).
std::string KeepDownloadedTrack(const std::string& bytes, const std::filesystem::path& file, std::uintmax_t cacheBytes);

}  // namespace Vesk::BackgroundMusicGenerator
