#pragma once
// MusicManager: the background music, one looping track at a time chosen by a
// placement name ("Idle", "Gameplay", "Win_eol", "Lose_eol") or loaded from a
// web address, cross-faded from track to track.
//
// Two audio sources play through the audio kit (so its mutes and ducking cover
// them), routed to the mixer groups "Music.1" and "Music.2" of the audio
// database's mixer. A switch gives the new clip to the player that is silent
// now, starts it looping and moves the mixer to that player's snapshot; the
// player left behind keeps playing, silenced by the snapshot.
//
// Tracks from web addresses are downloaded once into the cache folder
// (track_cache.h) and played from there on later loads. The download runs on
// the HTTP client's worker and the file checks on worker threads; the load
// routine waits for them and goes on on the main thread. Only the latest music
// request switches the track: a load finishing after a newer load or switch
// was asked for is dropped (its download is still kept in the cache).
//
// Without a usable audio database (none under "Database.Audio", or a mixer
// lacking the groups or snapshots) the manager logs an error and stays silent;
// every call then does nothing.

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/device/http_transfer.h"
#include "engine/routines/routine.h"
#include "engine/scene/reflection.h"
#include "game/framework/core/singleton.h"
#include "game/presentation/music/audio_database.h"
#include "game/presentation/music/track_download.h"

namespace Vesk::BackgroundMusicGenerator {

class MusicManager final : public PelkoBase::Singleton<MusicManager> {
 public:
  static constexpr const char* TAG = "[MusicManager]: ";
  static constexpr const char* MUSIC_1 = "Music.1";  // mixer group and snapshot of the first player
  static constexpr const char* MUSIC_2 = "Music.2";  // and of the second

  static void Describe(engine::TypeBuilder<MusicManager>&) {}

  MusicManager();

  /// Cross-fades to the database track of the placement over customTransitionTime
  /// seconds when given, else the database's TransitionTime. Unknown placement:
  /// an error line, the music goes on.
  void SwitchToTrack(const std::string& placement, std::optional<float> customTransitionTime = std::nullopt);
  /// LoadFromURL with the database's address for the placement; an error line when it has none.
  void SwitchToURLTrack(const std::string& placement);
  /// Plays the track at the address, from the cache when it is there, else
  /// downloaded and kept. Refused: an address that names no usable file name,
  /// or whose scheme is not allowed (see developmentAddresses). A refused or
  /// failed load is a warning line (the address comes from the remote
  /// configuration, the failure from the network) and the music goes on.
  void LoadFromURL(const std::string& url);

  /// Play (or go on after a pause), pause or stop both players.
  void PlayMusic();
  void PauseMusic();
  void StopMusic();
  /// Set by PlayMusic, cleared by PauseMusic and StopMusic; false after start-up
  /// although the default track plays.
  bool IsMusicPlaying() const { return isPlaying_; }

  /// True while a LoadFromURL has not finished (played, dropped or failed).
  bool IsLoading() const;
  /// False when the manager found no usable audio database and stays silent.
  bool IsReady() const { return ready_; }
  /// The clip of the player holding the current track; none before the first switch.
  std::shared_ptr<engine::AudioClip> CurrentClip() const;
  bool IsMusic1Active() const { return isMusic1Active_; }

  /// The audio database; when none is handed in, loaded from the resources at start-up.
  std::shared_ptr<AudioDatabase> database;
  /// Where downloaded tracks are kept; when empty at start-up, "<save folder>/Music".
  std::filesystem::path cacheFolder;
  /// Also fetch "http:" and "file:" addresses (development builds; tests of the download path).
  bool developmentAddresses;
  /// Connect 10 s, 60 s in all, 20 MiB.
  engine::HttpLimits downloadLimits;
  /// The cache's total size, past which the oldest files go (MAX_TRACK_CACHE_BYTES).
  std::uintmax_t cacheBytes;

 protected:
  void OnAwake() override;

 private:
  bool SetUpPlayers();
  void CrossFade(const std::shared_ptr<engine::AudioClip>& clip, float seconds);
  /// The first player (music1) or the second.
  engine::AudioSource* Source(bool music1) const { return (music1 ? music1Source_ : music2Source_).Get(); }
  /// A new request: every load started before it is stale from now on.
  std::uint64_t NewRequest() { return ++latestRequest_; }
  bool IsLatest(std::uint64_t request) const { return request == latestRequest_; }
  /// The clip of a cache file, one per file so the audio kit decodes each file once.
  std::shared_ptr<engine::AudioClip> FileClip(const std::filesystem::path& file, bool fileChanged);
  std::future<FetchedTrack> Fetch(const std::string& url);
  engine::Routine LoadRoutine(std::string url, std::uint64_t request);
  /// Plays the loaded file unless a newer request came meanwhile.
  void PlayLoaded(const std::filesystem::path& file, bool fileChanged, std::uint64_t request, const char* message);

  engine::Ref<engine::AudioSource> music1Source_;
  engine::Ref<engine::AudioSource> music2Source_;
  bool ready_ = false;
  bool isPlaying_ = false;
  bool isMusic1Active_ = false;
  std::uint64_t latestRequest_ = 0;
  std::vector<engine::RoutineHandle> loads_;
  std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> fileClips_;
};

}  // namespace Vesk::BackgroundMusicGenerator
