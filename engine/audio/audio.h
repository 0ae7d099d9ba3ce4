#pragma once
// Audio: the audio kit of one runtime (a runtime service).
//
//   Audio& audio = Audio::Of(runtime);
//   AudioCategory& sfx = audio.NewCategory("sfx");
//   sfx.AddItem({.name = "coin", .subItems = {{.clip = AudioClip::FromFile("coin.ogg")}}});
//   audio.Play("coin");
//   audio.PlayMusic("theme", {.fadeSeconds = 1.0f});
//
// Items are named sounds in categories; sounds play by item name; one music
// plays at a time and cross-fades into the next; mixer groups and snapshots
// shape the volume of the audio sources routed to them; the global mute
// silences everything, music included, the sound mute everything but music;
// ducking lowers everything, music included, smoothly and back (while a
// full-screen ad is up, say).
//
// The device is opened when the kit is built, unless AudioOutput asks for a
// silent kit (headless runs), which never touches the audio system. When the
// device cannot open (no driver, no device) the kit runs silent as well, with
// one warning saying why. A silent kit plays every sound as a sounding one
// would, on channels that only keep time: handles, IsPlaying, music, fades,
// loops, outros, volumes and the busy-channel limit behave the same, so the
// game and its tests do not depend on a sound card.
//
// Pitch: SDL_mixer has no per-channel pitch, so a pitched play resamples the
// clip (see ClipCache: one copy per clip and step of 0.01). Random pitch and
// random clip choice draw from the kit's own generator, never from the
// runtime's, so sounds do not change the game's random sequence.
//
// Time: fades, delays, ducking and snapshot transitions run on real time,
// stepped once a frame at FrameStage::EndOfFrame; music keeps fading at time scale 0.
//
// A play of a found item allocates nothing once the kit is warm (see VoicePool):
// the plan and the voice are built in buffers the kit keeps.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio_category.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_handle.h"
#include "engine/audio/audio_item_table.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_recorder.h"
#include "engine/audio/clip_cache.h"
#include "engine/audio/mixer_volumes.h"
#include "engine/audio/voice_plan.h"
#include "engine/audio/voice_pool.h"
#include "engine/core/random.h"
#include "engine/scene/runtime.h"

namespace engine {

struct MusicOptions {
  float volume = 1.0f;       // 0..1
  float delay = 0.0f;        // real seconds before it starts
  float startTime = 0.0f;    // seconds into its first clip
  float fadeSeconds = 0.0f;  // fade-in of this music and fade-out of the music it replaces
};

/// How an audio source plays its clip.
struct ClipPlayOptions {
  float volume = 1.0f;
  bool loop = false;
  std::string group;  // mixer group; "": none
};

class Audio final : public RuntimeService, public FrameSystem {
 public:
  explicit Audio(Runtime& runtime);
  ~Audio() override;
  static Audio& Of(Runtime& runtime) { return runtime.Service<Audio>(); }

  /// False when the kit runs silent.
  bool HasDevice() const { return device_ && device_->IsOpen(); }

  // ---- Items and categories ------------------------------------------------
  /// The category of that name, created empty when there is none yet.
  AudioCategory& NewCategory(const std::string& name);
  /// The category of that name, or nullptr.
  AudioCategory* FindCategory(std::string_view name);
  /// Adds the table's items to its category (created when missing).
  void AddTable(const AudioItemTable& table);
  /// The first item of that name, categories in the order they were made; nullptr when none.
  const AudioItem* FindItem(std::string_view name) const;

  // ---- Sounds ----------------------------------------------------------------
  /// Plays the item. None when there is no such item (a warning, once per
  /// name), when it has no sub-items and when a clip of its play cannot be
  /// decoded. `pitch` scales the pitch of every clip of the play (random pitch included).
  AudioHandle Play(std::string_view item, float volume = 1.0f, float pitch = 1.0f);
  /// Stops every sound of the item, music included (an intro-loop-outro item goes on to its outro).
  void Stop(std::string_view item);
  /// With fadeSeconds <= 0 the sound ends now (or goes on to its outro); otherwise it fades out first.
  void Stop(AudioHandle handle, float fadeSeconds = 0.0f);
  /// True from Play until the sound ends, also while it waits for its delay; false while paused.
  bool IsPlaying(AudioHandle handle) const;
  /// True while any sound of the item plays, as IsPlaying says of each.
  bool IsItemPlaying(std::string_view item) const;
  void SetPaused(AudioHandle handle, bool paused);
  bool IsPaused(AudioHandle handle) const;
  /// Sets the play volume (0..1) of a sound that is playing.
  void SetVolume(AudioHandle handle, float volume);
  /// The 0..1 volume the kit gives the sound now: its clip's volume, the play
  /// volume, fades, category, mixer group and mutes together; 0 when not playing.
  float Volume(AudioHandle handle) const;
  /// The pitch the sound was played at (Play's `pitch`); 0 when not playing.
  float Pitch(AudioHandle handle) const;

  // ---- Music -----------------------------------------------------------------
  /// Plays the item as the music. The music playing before fades out over
  /// options.fadeSeconds while this one fades in. None (and the old music goes
  /// on) when the item cannot be played, as for Play.
  AudioHandle PlayMusic(std::string_view item, const MusicOptions& options = {});
  void StopMusic(float fadeSeconds = 0.0f);
  /// True while a music plays that is not being stopped.
  bool IsMusicPlaying() const;
  AudioHandle Music() const { return music_; }

  // ---- Mutes -----------------------------------------------------------------
  /// Silences every sound and the music; they go on playing unheard.
  void SetMuted(bool muted) { muted_ = muted; }
  bool IsMuted() const { return muted_; }
  /// Silences every sound except the music.
  void SetSoundsMuted(bool muted) { soundsMuted_ = muted; }
  bool SoundsMuted() const { return soundsMuted_; }

  // ---- Ducking ---------------------------------------------------------------
  /// Moves the level every sound and the music are scaled by (0..1, 1: not
  /// ducked) to `level` over `seconds` of real time; at once when seconds <= 0.
  void Duck(float level, float seconds) { duck_.Start(level, seconds); }
  /// The ducking level now (1 when not ducked).
  float DuckLevel() const { return duck_.value; }

  // ---- Recording -------------------------------------------------------------
  /// Logs every clip the kit starts from now on into the recorder (none: stop
  /// logging). The recorder must outlive the kit or be taken back first.
  void SetRecorder(AudioRecorder* recorder) { recorder_ = recorder; }

  // ---- Mixer -----------------------------------------------------------------
  /// Makes the mixer's groups and snapshots known (see MixerVolumes::Add).
  void AddMixer(const AudioMixer& mixer) { mixer_.Add(mixer); }
  bool HasMixerGroup(std::string_view group) const { return mixer_.HasGroup(group); }
  /// The group's current volume; 1 for "" and for an unknown group.
  float MixerGroupVolume(std::string_view group) const { return mixer_.Volume(group); }
  /// Moves the mixer to the snapshot over seconds of real time (at once when <= 0); false (logged) when unknown.
  bool TransitionToSnapshot(std::string_view snapshot, float seconds) { return mixer_.TransitionTo(snapshot, seconds); }

  // ---- Clips -----------------------------------------------------------------
  /// Plays one clip as it is (audio sources). None when the clip cannot be decoded.
  AudioHandle PlayClip(const std::shared_ptr<AudioClip>& clip, const ClipPlayOptions& options);

  void Step(FrameStage stage) override;

 private:
  struct FoundItem {
    const AudioItem* item = nullptr;
    int category = -1;
  };

  FoundItem Find(std::string_view name) const;
  /// As Find; a name with no item is logged, once per name.
  FoundItem FindToPlay(std::string_view name);
  /// Builds the voice for one play of the item in voice_ and returns it; an
  /// empty sequence when it cannot be played.
  Voice& VoiceFor(const FoundItem& found, float pitch = 1.0f);
  std::optional<VoiceClip> ClipFor(const AudioItem& item, std::size_t subItem, float pitch);
  float BaseVolume(const Voice& voice) const;
  void Record(const Voice& voice, const VoiceClip& clip, bool loops);

  Runtime& runtime_;
  std::vector<std::unique_ptr<AudioCategory>> categories_;
  MixerVolumes mixer_;
  Random random_;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_set<std::string, NameHash, std::equal_to<>> missingItemsLogged_;
  AudioHandle music_;
  bool muted_ = false;
  bool soundsMuted_ = false;
  LinearRamp duck_;
  AudioRecorder* recorder_ = nullptr;
  double elapsed_ = 0.0;  // real seconds stepped
  // Kept from play to play so that a play allocates nothing.
  VoicePlan plan_;
  Voice voice_;
  // Destroyed in reverse: voices stop before the cache and the device go.
  std::unique_ptr<AudioDevice> device_;  // none in a silent kit
  ClipCache cache_;
  std::unique_ptr<VoicePool> pool_;
};

}  // namespace engine
