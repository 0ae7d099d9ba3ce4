/*
 * Plays background music on two alternating audio sources and loads tracks from addresses without
 * blocking the main thread. Start-up finds the database, creates both sources and switches to the
 * default track; until the sources exist, the switch and load calls return at once. A load runs as
 * a routine: it checks the address, tries the cached file, else fetches and stores the track, then
 * hands the file to the same cross-fade a database switch uses. Switches and loads share one
 * request counter, and a load whose number is no longer the newest ends without playing.
 */
#include "game/presentation/music/music_manager.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/device/http_client.h"
#include "engine/routines/routines.h"
#include "engine/scene/scene_object.h"
#include "game/app/config/remote_config.h"
#include "game/app/save/save_location.h"
#include "game/presentation/music/track_address.h"
#include "game/presentation/music/track_cache.h"

namespace Vesk::BackgroundMusicGenerator {

namespace fs = std::filesystem;

namespace {

engine::HttpLimits TrackDownloadLimits() {
  engine::HttpLimits limits;
  limits.connectTimeoutSeconds = 10;
  limits.totalTimeoutSeconds = 60;
  // Also bounds local files, since Fetch passes it on to ReadLocalTrack; the product is 20,971,520
  // bytes.
  limits.maxBodyBytes = std::size_t{20} * 1024 * 1024;
  return limits;
}

// A wait for a result made off the main thread; the routine and the wait share the future.
template <class T>
engine::detail::WaitAwaiter UntilArrived(const std::shared_ptr<std::future<T>>& result) {
  // The zero wait only polls, so the main thread does not block here. A future made with
  // std::launch::deferred would never report ready, so the std::async calls in this file must keep
  // std::launch::async.
  return engine::WaitUntil([result] { return result->wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
}

}  // namespace

MusicManager::MusicManager()
    : developmentAddresses(RemoteConfig::DEVELOPMENT_BUILD),
      downloadLimits(TrackDownloadLimits()),
      cacheBytes(MAX_TRACK_CACHE_BYTES) {}

void MusicManager::OnAwake() {
  engine::Runtime& runtime = GetRuntime();
  if (!database) database = engine::Resources::Of(runtime).Load<AudioDatabase>(AudioDatabase::RESOURCE);
  if (!database) {
    engine::Log::Error("{}No audio database \"{}\": the background music is off", TAG, AudioDatabase::RESOURCE);
    return;
  }
  if (!SetUpPlayers()) return;
  if (cacheFolder.empty() && !SaveLocation::Of(runtime).Folder().empty()) {
    cacheFolder = SaveLocation::Of(runtime).Folder() / "Music";
  }
  // Must come before the switch below, which returns at once while ready_ is false, and after
  // SetUpPlayers, so that a failed set-up leaves the manager silent.
  ready_ = true;
  SwitchToTrack(database->DefaultMusicPlacement());
}

bool MusicManager::SetUpPlayers() {
  const std::shared_ptr<engine::AudioMixer>& mixer = database->MusicMixerGroup();
  // Both names are checked before the mixer is added or a source created, so a refused mixer
  // leaves nothing half set up.
  for (const char* name : {MUSIC_1, MUSIC_2}) {
    if (!mixer || !mixer->FindGroup(name) || !mixer->FindSnapshot(name)) {
      engine::Log::Error("{}The music mixer has no group and snapshot \"{}\": the background music is off", TAG, name);
      return false;
    }
  }
  engine::Audio::Of(GetRuntime()).AddMixer(*mixer);
  for (const bool first : {true, false}) {
    engine::AudioSource& source = Owner().AddComponent<engine::AudioSource>();
    source.outputGroup = first ? MUSIC_1 : MUSIC_2;
    source.loop = true;
    (first ? music1Source_ : music2Source_) = &source;
  }
  return true;
}

std::shared_ptr<engine::AudioClip> MusicManager::CurrentClip() const {
  // Before the first switch isMusic1Active_ is false, so this looks at the second player, which
  // has not been given a clip yet.
  const engine::AudioSource* active = Source(isMusic1Active_);
  return active ? active->clip : nullptr;
}

void MusicManager::SwitchToTrack(const std::string& placement, std::optional<float> customTransitionTime) {
  if (!ready_) return;
  const std::shared_ptr<engine::AudioClip> clip = database->GetAudioClipByPlacement(placement);
  if (!clip) {
    engine::Log::Error("{}No track found for placement {}", TAG, placement);
    return;
  }
  // Counted only once the clip is found: an unknown placement does not make a pending load stale.
  NewRequest();
  CrossFade(clip, customTransitionTime.value_or(database->TransitionTime()));
}

void MusicManager::SwitchToURLTrack(const std::string& placement) {
  if (!ready_) return;
  if (const std::optional<std::string> url = database->GetRemoteTrackURLByPlacement(placement)) LoadFromURL(*url);
}

void MusicManager::LoadFromURL(const std::string& url) {
  if (!ready_) return;
  // Handles of finished loads are dropped here, so loads_ does not keep growing over a long
  // session.
  std::erase_if(loads_, [this](engine::RoutineHandle load) { return !engine::IsRoutineRunning(*this, load); });
  // The number is taken when the load is asked for, not when it finishes. If load 5 is slow and
  // load 6 arrives first, 6 plays and 5 later fails IsLatest.
  if (const engine::RoutineHandle load = engine::StartRoutine(*this, LoadRoutine(url, NewRequest()))) {
    loads_.push_back(load);
  }
}

bool MusicManager::IsLoading() const {
  const engine::Routines& routines = engine::Routines::Of(GetRuntime());
  return std::any_of(loads_.begin(), loads_.end(),
                     [&routines](engine::RoutineHandle load) { return routines.IsRunning(load); });
}

// Alternates the players: isMusic1Active_ starts false, so the first fade goes to Music.1, the
// second to Music.2 and the third back to Music.1. The flag changes last, so when the next source
// is gone the current player stays recorded as the active one.
void MusicManager::CrossFade(const std::shared_ptr<engine::AudioClip>& clip, float seconds) {
  const bool toMusic1 = !isMusic1Active_;
  engine::AudioSource* next = Source(toMusic1);
  if (!next) return;
  next->clip = clip;
  next->loop = true;
  next->Play();
  engine::Audio::Of(GetRuntime()).TransitionToSnapshot(toMusic1 ? MUSIC_1 : MUSIC_2, seconds);
  isMusic1Active_ = toMusic1;
}

void MusicManager::PlayMusic() {
  for (const bool first : {true, false}) {
    engine::AudioSource* source = Source(first);
    if (!source) continue;
    // Paused is tested first so that a paused source is resumed instead of started again; one
    // already playing is left alone.
    if (source->IsPaused()) {
      source->UnPause();
    } else if (!source->IsPlaying()) {
      source->Play();
    }
  }
  isPlaying_ = true;
}

void MusicManager::PauseMusic() {
  for (const bool first : {true, false}) {
    if (engine::AudioSource* source = Source(first)) source->Pause();
  }
  isPlaying_ = false;
}

void MusicManager::StopMusic() {
  for (const bool first : {true, false}) {
    if (engine::AudioSource* source = Source(first)) source->Stop();
  }
  isPlaying_ = false;
}

std::shared_ptr<engine::AudioClip> MusicManager::FileClip(const fs::path& file, bool fileChanged) {
  // A reference into the map, so the assignment below also stores the new clip. A player still
  // holding the old clip keeps it alive through its own shared_ptr.
  std::shared_ptr<engine::AudioClip>& clip = fileClips_[file.string()];
  if (!clip || fileChanged) clip = engine::AudioClip::FromFile(file.string());
  return clip;
}

std::future<FetchedTrack> MusicManager::Fetch(const std::string& url) {
  if (IsFileAddress(url)) {
    // std::async copies the path and the limit, so the worker thread touches no member of the
    // manager.
    return std::async(std::launch::async, ReadLocalTrack, FileAddressPath(url), downloadLimits.maxBodyBytes);
  }
  // The callback shares ownership of the promise, which has to outlive this call. It must run only
  // once, since a second set_value throws.
  auto answer = std::make_shared<std::promise<FetchedTrack>>();
  std::future<FetchedTrack> fetched = answer->get_future();
  engine::HttpClient::Of(GetRuntime()).Get(url, downloadLimits, [answer](const engine::HttpResponse& response) {
    answer->set_value(FetchedFromHttp(response));
  });
  return fetched;
}

void MusicManager::PlayLoaded(const fs::path& file, bool fileChanged, std::uint64_t request, const char* message) {
  // Has to run before the staleness test: when a download has replaced the file, its remembered
  // clip must be renewed even if this load is not played, or a later cache hit would get the clip
  // made for the old file.
  const std::shared_ptr<engine::AudioClip> clip = FileClip(file, fileChanged);
  if (!IsLatest(request)) {
    engine::Log::Info("{}A newer music request came meanwhile; {} is not played", TAG, file.filename().string());
    return;
  }
  engine::Log::Info("{}{}", TAG, message);
  CrossFade(clip, database->TransitionTime());
}

// The address is taken by value because the coroutine goes on after the call that started it has
// returned; a reference could dangle after the first co_await.
engine::Routine MusicManager::LoadRoutine(std::string url, std::uint64_t request) {
  const TrackCacheName cacheName = TrackCacheFileName(url);
  if (!cacheName.Ok()) {
    engine::Log::Warning("{}Track address refused: {}", TAG, cacheName.error);
    co_return;
  }
  if (!IsAllowedTrackAddress(url, developmentAddresses)) {
    engine::Log::Warning("{}Track address \"{}\" refused: tracks are fetched from https addresses only", TAG, url);
    co_return;
  }
  if (cacheFolder.empty()) {
    engine::Log::Warning("{}No folder to keep downloaded tracks in; \"{}\" is not loaded", TAG, url);
    co_return;
  }
  engine::Log::Info("{}Loading track from {}", TAG, url);
  const fs::path file = cacheFolder / cacheName.name;

  std::error_code ec;
  // A cached file that fails the check does not end the load: control falls through to the
  // download, which replaces the file. An error from exists counts as no file.
  if (fs::exists(file, ec)) {
    auto check = std::make_shared<std::future<std::string>>(std::async(std::launch::async, CheckTrackFile, file));
    co_await UntilArrived(check);
    // get() may be called once per future, and only after the wait; called earlier it would block
    // the main thread.
    const std::string error = check->get();
    if (error.empty()) {
      PlayLoaded(file, false, request, "Track already downloaded, playing it...");
      co_return;
    }
    engine::Log::Warning("{}Failed to load file '{}' from disk - {}", TAG, cacheName.name, error);
  }

  auto fetched = std::make_shared<std::future<FetchedTrack>>(Fetch(url));
  co_await UntilArrived(fetched);
  FetchedTrack track = fetched->get();
  if (!track.error.empty()) {
    engine::Log::Warning("{}Failed to download file: {}", TAG, track.error);
    co_return;
  }
  // The bytes are moved into the task, so track.bytes must not be used after this.
  auto kept = std::make_shared<std::future<std::string>>(
      std::async(std::launch::async, KeepDownloadedTrack, std::move(track.bytes), file, cacheBytes));
  co_await UntilArrived(kept);
  if (const std::string error = kept->get(); !error.empty()) {
    engine::Log::Warning("{}Failed to download file: {}", TAG, error);
    co_return;
  }
  engine::Log::Info("{}File saved to: {}", TAG, file.string());
  // Passes true because the file at this path was just written, so a clip remembered from an
  // earlier copy must not be reused.
  PlayLoaded(file, true, request, "Track downloaded, playing it...");
}

}  // namespace Vesk::BackgroundMusicGenerator
