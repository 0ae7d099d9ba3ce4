/*
 * Fetches, checks and stores track bytes, reporting failures as text where an empty string means
 * success. Bytes from HttpResponse or a local file arrive as a FetchedTrack; KeepDownloadedTrack
 * then writes them out, decodes them and moves them into the cache. The functions share no state,
 * so they can run on worker threads.
 */
#include "game/presentation/music/track_download.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

#include "engine/audio/clip_decoder.h"
#include "engine/device/atomic_file.h"
#include "game/presentation/music/track_cache.h"

namespace Vesk::BackgroundMusicGenerator {

namespace fs = std::filesystem;

FetchedTrack FetchedFromHttp(const engine::HttpResponse& response) {
  FetchedTrack fetched;
  // The transport error is looked at first, so its own text is reported instead of a status.
  if (!response.error.empty()) {
    fetched.error = response.error;
  } else if (!response.Succeeded()) {
    fetched.error = fmt::format("the server answered with status {}", response.status);
  } else {
    fetched.bytes = response.body;
  }
  return fetched;
}

FetchedTrack ReadLocalTrack(const fs::path& file, std::size_t maxBytes) {
  FetchedTrack fetched;
  std::error_code ec;
  // The size is checked before reading, so an oversized file is not pulled into memory; a file of
  // exactly maxBytes passes.
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) {
    fetched.error = fmt::format("cannot read {}: {}", file.string(), ec.message());
  } else if (size > maxBytes) {
    fetched.error = fmt::format("{} is larger than {} bytes", file.string(), maxBytes);
  } else if (std::optional<std::string> bytes = engine::ReadWholeFile(file)) {
    fetched.bytes = std::move(*bytes);
  } else {
    fetched.error = fmt::format("cannot read {}", file.string());
  }
  return fetched;
}

std::string CheckTrackFile(const fs::path& file) {
  std::string error;
  const std::shared_ptr<const engine::PcmClip> clip = engine::DecodeClipFile(file.string(), error);
  // A file can decode without error and still have no frames, so this case needs its own message.
  if (clip && clip->Frames() == 0) return "the file holds no sound";
  return clip ? std::string() : error;
}

std::string KeepDownloadedTrack(const std::string& bytes, const fs::path& file, std::uintmax_t cacheBytes) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) return fmt::format("cannot create {}: {}", file.parent_path().string(), ec.message());
  // Lies in the same folder as the final file, so the rename stays within one file system. The
  // cache name only ever receives bytes that have already decoded.
  const fs::path temporary = file.string() + ".download";
  if (const engine::WriteResult written = engine::WriteFileAtomically(temporary, bytes); !written.Ok()) {
    return written.error;
  }
  if (std::string error = CheckTrackFile(temporary); !error.empty()) {
    fs::remove(temporary, ec);
    return "the download is not a playable track: " + error;
  }
  fs::rename(temporary, file, ec);
  if (ec) {
    // The message is taken before the clean-up, because remove overwrites ec.
    const std::string reason = ec.message();
    fs::remove(temporary, ec);
    return fmt::format("cannot keep {}: {}", file.string(), reason);
  }
  // Trimming comes after the rename so that the new file is counted and, passed as keep, spared.
  TrimTrackCache(file.parent_path(), cacheBytes, file);
  return {};
}

}  // namespace Vesk::BackgroundMusicGenerator
