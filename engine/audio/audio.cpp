/*
 * Plays named items, music and single clips by building a Voice and handing it to the voice pool.
 * FindToPlay looks up the item, VoiceFor plans its clip sequence and fetches the sound data, and
 * the pool returns a handle that the other calls use. The pool calls back into BaseVolume for the
 * current volume and into Record for what it plays. Step advances the mixer, the ducking and the
 * pool once per frame.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/voice_plan.h"
#include "engine/audio/volume.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// The seed is fixed, so the same series of draws gives the same clip choices and pitch variations
// in each run.
constexpr std::uint64_t kAudioSeed = 0xA0D10C0FFEEull;
}  // namespace

Audio::Audio(Runtime& runtime)
    : runtime_(runtime), random_(kAudioSeed), cache_([this](const AudioClip& clip) {
        // The content root is looked up when a clip's file is needed, not at construction, so a
        // root set later still counts.
        const Resources* resources = runtime_.FindService<Resources>();
        return clip.FileIn(resources ? resources->ContentRoot() / "Resources" : std::filesystem::path());
      }) {
  const AudioOutput* output = runtime_.FindService<AudioOutput>();
  if (!output || !output->silent) {
    device_ = std::make_unique<AudioDevice>();
    if (!device_->IsOpen()) Log::Warning("Audio: no audio device ({}); the game runs silent", device_->Error());
  }
  // Without an open device the pool gets silent channels, so the rest of the class works the same
  // and needs no device checks. Both callbacks capture this, which ties the pool to the lifetime
  // of this object.
  pool_ = std::make_unique<VoicePool>(
      HasDevice() ? MakeMixerChannels : MakeSilentChannels, [this](const Voice& voice) { return BaseVolume(voice); },
      [this](const Voice& voice, const VoiceClip& clip, bool loops) { Record(voice, clip, loops); });
  runtime_.AddFrameSystem(FrameStage::EndOfFrame, *this);
}

Audio::~Audio() { runtime_.RemoveFrameSystem(*this); }

AudioCategory& Audio::NewCategory(const std::string& name) {
  if (AudioCategory* existing = FindCategory(name)) return *existing;
  // Each category is allocated on its own, so references handed out stay valid when the vector
  // grows. Voices keep a category's index, so the order must not change while they play.
  categories_.push_back(std::make_unique<AudioCategory>(name));
  return *categories_.back();
}

AudioCategory* Audio::FindCategory(std::string_view name) {
  for (auto& category : categories_) {
    if (category->Name() == name) return category.get();
  }
  return nullptr;
}

// Tables that name the same category add to one category, as NewCategory returns an existing one.
void Audio::AddTable(const AudioItemTable& table) {
  AudioCategory& category = NewCategory(table.category);
  for (const AudioItem& item : table.items) category.AddItem(item);
}

const AudioItem* Audio::FindItem(std::string_view name) const { return Find(name).item; }

// Categories are searched in the order they were added, so the earliest one wins when two hold an
// item of the same name.
Audio::FoundItem Audio::Find(std::string_view name) const {
  for (std::size_t i = 0; i < categories_.size(); ++i) {
    if (const AudioItem* item = categories_[i]->FindItem(name)) return {item, static_cast<int>(i)};
  }
  return {};
}

Audio::FoundItem Audio::FindToPlay(std::string_view name) {
  const FoundItem found = Find(name);
  // Looked up before it is added: a name already logged costs no allocation on later plays.
  if (!found.item && !missingItemsLogged_.contains(name)) {
    missingItemsLogged_.emplace(name);
    Log::Warning("Audio: no audio item named \"{}\"", name);
  }
  return found;
}

AudioHandle Audio::Play(std::string_view item, float volume, float pitch) {
  const FoundItem found = FindToPlay(item);
  if (!found.item) return {};
  Voice& voice = VoiceFor(found, pitch);
  // VoiceFor does not reset the volume of the shared voice, so the caller must set it before Start
  // or the last play's value would carry over.
  voice.volume = ClampVolume(volume);
  return pool_->Start(voice);
}

void Audio::Stop(std::string_view item) {
  for (AudioHandle handle : pool_->Handles()) {
    const Voice* voice = pool_->Find(handle);
    // The lookup may give null for a handle in the list, so it is tested before the item name is
    // compared.
    if (voice && voice->item == item) Stop(handle);
  }
}

void Audio::Stop(AudioHandle handle, float fadeSeconds) {
  // The music is forgotten at once, even when it still fades out, so a later StopMusic does not
  // touch the fading voice again.
  if (handle == music_) music_ = {};
  pool_->Stop(handle, fadeSeconds);
}

bool Audio::IsPlaying(AudioHandle handle) const { return pool_->Find(handle) && !pool_->IsPaused(handle); }

bool Audio::IsItemPlaying(std::string_view item) const {
  for (AudioHandle handle : pool_->Handles()) {
    const Voice* voice = pool_->Find(handle);
    if (voice && voice->item == item && IsPlaying(handle)) return true;
  }
  return false;
}

void Audio::SetPaused(AudioHandle handle, bool paused) { pool_->SetPaused(handle, paused); }

bool Audio::IsPaused(AudioHandle handle) const { return pool_->IsPaused(handle); }

void Audio::SetVolume(AudioHandle handle, float volume) {
  if (Voice* voice = pool_->Find(handle)) voice->volume = ClampVolume(volume);
}

float Audio::Volume(AudioHandle handle) const { return pool_->EffectiveVolume(handle); }

float Audio::Pitch(AudioHandle handle) const {
  const Voice* voice = pool_->Find(handle);
  return voice ? voice->pitch : 0.0f;
}

AudioHandle Audio::PlayMusic(std::string_view item, const MusicOptions& options) {
  const FoundItem found = FindToPlay(item);
  if (!found.item) return {};
  Voice& voice = VoiceFor(found);
  voice.music = true;
  voice.volume = ClampVolume(options.volume);
  voice.delay = options.delay;
  // Converts seconds to a frame index. A negative start time counts as 0, as it would not fit the
  // unsigned type.
  voice.startFrame = static_cast<std::size_t>(std::max(options.startTime, 0.0f) * PcmClip::kSampleRate);
  if (options.fadeSeconds > 0.0f) {
    voice.fade = LinearRamp(0.0f);
    voice.fade.Start(1.0f, options.fadeSeconds);
  }
  // The new track starts before the old one is stopped, so music that cannot start leaves the
  // current one playing. StopMusic must run before music_ is replaced, or it would stop the new
  // track. Both fades use the same duration, which makes a crossfade.
  const AudioHandle started = pool_->Start(voice);
  if (started) {
    StopMusic(options.fadeSeconds);
    music_ = started;
  }
  return started;
}

void Audio::StopMusic(float fadeSeconds) {
  // The handle is passed by value, so Stop can clear music_ and still reach the voice.
  if (music_) Stop(music_, fadeSeconds);
}

bool Audio::IsMusicPlaying() const { return pool_->Find(music_) != nullptr; }

AudioHandle Audio::PlayClip(const std::shared_ptr<AudioClip>& clip, const ClipPlayOptions& options) {
  std::shared_ptr<const PcmClip> pcm = cache_.Get(clip, 1.0f);
  if (!pcm || pcm->Frames() == 0) return {};
  // A voice of its own instead of the shared voice_, so nothing from an earlier item play is
  // carried over.
  Voice voice;
  voice.sequence = {{.pcm = std::move(pcm), .volume = 1.0f, .subItem = 0, .source = clip.get()}};
  // loopFrom is the sequence index to repeat from: 0 repeats the single clip, -1 plays it once.
  voice.loopFrom = options.loop ? 0 : -1;
  voice.volume = ClampVolume(options.volume);
  voice.group = options.group;
  return pool_->Start(voice);
}

void Audio::Step(FrameStage /*stage*/) {
  const float seconds = runtime_.GetClock().RealDeltaTime();
  elapsed_ += seconds;
  // Mixer and ducking advance before the pool, so volumes the pool asks for during its step
  // already hold this frame's values.
  mixer_.Step(seconds);
  duck_.Step(seconds);
  pool_->Step(seconds);
}

std::optional<VoiceClip> Audio::ClipFor(const AudioItem& item, std::size_t subItem, float pitch) {
  const AudioSubItem& sub = item.subItems[subItem];
  const float spread = std::max(sub.randomPitch, 0.0f);
  // With a spread of 0.1 the factor lies around 1 between 0.9 and 1.1; for a pitch of 2 the clip
  // is fetched at 1.8 to 2.2. A spread of 0 or less draws no random number.
  const float random = spread > 0.0f ? 1.0f + random_.Range(-spread, spread) : 1.0f;
  std::shared_ptr<const PcmClip> pcm = cache_.Get(sub.clip, random * pitch);
  if (!pcm || pcm->Frames() == 0) return std::nullopt;
  return VoiceClip{
      .pcm = std::move(pcm), .volume = ClampVolume(sub.volume), .subItem = subItem, .source = sub.clip.get()};
}

// Fills the one shared voice_ and returns it, which saves building a new one for each play. The
// result holds only until the next call, and a field added to Voice must be reset here too, or it
// leaks from one play into the next.
Voice& Audio::VoiceFor(const FoundItem& found, float pitch) {
  const AudioItem& item = *found.item;
  PlanVoice(
      item.loopMode, item.subItems.size(),
      [this](std::size_t n) { return static_cast<std::size_t>(random_.Range(0, static_cast<int>(n))); }, plan_);
  Voice& voice = voice_;
  voice.sequence.clear();
  voice.outro.reset();
  voice.item = item.name;
  voice.pitch = pitch;
  voice.category = found.category;
  voice.loopFrom = plan_.loopFrom;
  voice.music = false;
  voice.delay = 0.0f;
  voice.startFrame = 0;
  voice.fade = LinearRamp();
  voice.fadeEndsVoice = false;
  voice.group.clear();
  for (std::size_t index : plan_.sequence) {
    std::optional<VoiceClip> clip = ClipFor(item, index, pitch);
    if (!clip) {  // a clip that cannot play silences the whole play (its load error was logged)
      voice.sequence.clear();
      return voice;
    }
    voice.sequence.push_back(std::move(*clip));
  }
  if (plan_.outro) {
    voice.outro = ClipFor(item, *plan_.outro, pitch);
    // A missing outro also empties the sequence, so an item plays with its planned ending or not
    // at all.
    if (!voice.outro) voice.sequence.clear();
  }
  return voice;
}

// The volume without the clip's own volume and the fade, which Record multiplies in separately. A
// voice at 0.5, ducked to 0.5, with a group at 1 and a category at 0.8 gives 0.2. Muting sounds
// spares music, while muted_ silences both.
float Audio::BaseVolume(const Voice& voice) const {
  if (muted_ || (soundsMuted_ && !voice.music)) return 0.0f;
  float volume = voice.volume * duck_.value * mixer_.Volume(voice.group);
  // A negative index means the voice belongs to no category, and none is applied.
  if (voice.category >= 0) volume *= categories_[static_cast<std::size_t>(voice.category)]->Volume();
  return volume;
}

void Audio::Record(const Voice& voice, const VoiceClip& clip, bool loops) {
  if (!recorder_) return;
  std::string clipName;
  // Clips loaded as resources are named by their path, others by their file; without a source the
  // name stays empty.
  if (clip.source) clipName = clip.source->ResourcePath().empty() ? clip.source->file : clip.source->ResourcePath();
  recorder_->Add({.seconds = elapsed_,
                  .item = voice.item,
                  .subItem = clip.subItem,
                  .clip = std::move(clipName),
                  .loops = loops,
                  .music = voice.music,
                  .volume = ClampVolume(clip.volume * voice.fade.value * BaseVolume(voice))});
}

}  // namespace engine
