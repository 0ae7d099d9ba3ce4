// What the kit plays, clip by clip, as a recorder hears it on a silent kit,
// whose channels keep time with the frames: the loop modes, ducking, mutes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_recorder.h"
#include "tests/engine/audio/audio_fixture.h"

namespace {

using audio_test::AudioFixture;
using engine::Audio;
using engine::AudioHandle;
using engine::AudioItem;
using engine::AudioLoopMode;

constexpr double kFrame = 0.0625;  // exact in binary
// A whole number of frames, so clip changes fall exactly on a frame.
constexpr double kClip = 0.25;     // every clip lasts four frames

// Equality is the defaulted one and compares the seconds exactly, without tolerance. That works
// because the times here are multiples of 1/16, which a double holds without rounding.
struct Started {
  std::size_t subItem;
  double seconds;
  bool loops;
  bool operator==(const Started&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Started; a failed comparison then prints readable clips.
void PrintTo(const Started& s, std::ostream* os) {
  *os << "{clip " << s.subItem << " at " << s.seconds << (s.loops ? " looping" : "") << "}";
}

class AudioRecording : public AudioFixture {
 protected:
  // The kit has to exist before the recorder can be attached. Calling StartSilent() again in a
  // test would build a new kit without a recorder.
  AudioRecording() {
    StartSilent();
    Kit().SetRecorder(&recorder);
  }
  // The recorder dies with this class, but the runtime belongs to the base and goes later.
  // Detaching keeps the kit from holding a pointer to a dead recorder. Kit() needs a runtime, so
  // tests here must not call Shutdown().
  ~AudioRecording() override { Kit().SetRecorder(nullptr); }

  AudioItem Item(const std::string& name, AudioLoopMode mode, int clips) {
    AudioItem item{.name = name, .loopMode = mode, .subItems = {}};
    // Clips are numbered from 0 in their file names, matching the sub-item index that the recorder
    // reports.
    for (int i = 0; i < clips; ++i) {
      item.subItems.push_back({.clip = ToneClip(name + std::to_string(i) + ".wav", {.seconds = kClip})});
    }
    return item;
  }
  void Frames(int count) { Runtime().RunFrames(count, kFrame); }
  /// The clips started, their times counted from `origin` (kit seconds).
  std::vector<Started> StartedClips(double origin) const {
    std::vector<Started> started;
    for (const engine::RecordedClip& clip : recorder.Clips()) {
      started.push_back({clip.subItem, clip.seconds - origin, clip.loops});
    }
    return started;
  }

  engine::AudioRecorder recorder;
};

TEST_F(AudioRecording, LoopModesPlayTheirClipsInTurnAndStopAsTheySay) {
  struct Case {
    const char* name;
    AudioLoopMode mode;
    int clips;
    std::vector<Started> beforeStop;  // over 13 frames (3.25 clips)
    bool playingBeforeStop;
    std::vector<Started> afterStop;  // what the stop starts
    bool playingAfterStop;           // right after the stop
  };
  // Thirteen frames are 0.8125 s. The plain sequence has therefore started its fourth clip at 0.75
  // s, while a clip looped by its channel is recorded once, however often it repeats. Only the
  // intro, loop, outro mode starts anything at the stop: clip 2, at 13 * 0.0625 = 0.8125 s.
  const std::vector<Case> cases = {
      {"a single clip once", AudioLoopMode::DoNotLoop, 1, {{0, 0.0, false}}, false, {}, false},
      {"a single clip looped by its channel", AudioLoopMode::LoopClip, 1, {{0, 0.0, true}}, true, {}, false},
      {"the sequence over and over",
       AudioLoopMode::LoopSequence,
       2,
       {{0, 0.0, false}, {1, 0.25, false}, {0, 0.5, false}, {1, 0.75, false}},
       true,
       {},
       false},
      {"the sequence, then its last clip looped",
       AudioLoopMode::PlaySequenceAndLoopLast,
       3,
       {{0, 0.0, false}, {1, 0.25, false}, {2, 0.5, true}},
       true,
       {},
       false},
      {"intro, loop, and the outro at the stop",
       AudioLoopMode::IntroLoopOutro,
       3,
       {{0, 0.0, false}, {1, 0.25, true}},
       true,
       {{2, 13 * kFrame, false}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder.Clear();
    Kit().NewCategory("sfx").AddItem(Item(c.name, c.mode, c.clips));
    const AudioHandle handle = Kit().Play(c.name);
    ASSERT_TRUE(handle);
    ASSERT_FALSE(recorder.Clips().empty()) << "the first clip starts with the play";
    // The kit's clock runs on from case to case, so times are measured from the first clip of this
    // play.
    const double playedAt = recorder.Clips().front().seconds;
    Frames(13);
    EXPECT_EQ(StartedClips(playedAt), c.beforeStop);
    EXPECT_EQ(Kit().IsPlaying(handle), c.playingBeforeStop);

    // Clearing here leaves only what the stop itself starts, while playedAt still serves as the
    // origin.
    recorder.Clear();
    Kit().Stop(c.name);
    EXPECT_EQ(StartedClips(playedAt), c.afterStop);
    EXPECT_EQ(Kit().IsPlaying(handle), c.playingAfterStop);
    // The outro lasts four frames; the fifth lets the kit see that it has ended.
    Frames(5);
    EXPECT_FALSE(Kit().IsPlaying(handle)) << "an outro plays once";
  }
}

TEST_F(AudioRecording, ThePickedClipOfARandomItemIsTheOneHeard) {
  Kit().NewCategory("sfx").AddItem(Item("step", AudioLoopMode::DoNotLoop, 3));
  std::vector<bool> heard(3, false);
  // With even, independent picks among three clips, the chance that 40 plays miss one of them is
  // about 3 * (2/3)^40, less than one in a million.
  for (int play = 0; play < 40; ++play) {
    recorder.Clear();
    ASSERT_TRUE(Kit().Play("step"));
    ASSERT_EQ(recorder.Clips().size(), 1u) << "one clip per play";
    const engine::RecordedClip& clip = recorder.Clips().front();
    // Ties the reported index to the file actually started: sub-item 2 must have played step2.wav.
    EXPECT_EQ(clip.clip, Path("step" + std::to_string(clip.subItem) + ".wav").string());
    heard[clip.subItem] = true;
    // One frame more than the clip lasts, so each play is over before the next begins.
    Frames(5);
  }
  EXPECT_EQ(heard, std::vector<bool>(3, true)) << "every clip comes up";
}

TEST_F(AudioRecording, DuckingLowersSoundsAndMusicOverRealTimeAndBringsThemBack) {
  Audio& audio = Kit();
  audio.NewCategory("sfx").AddItem(Item("hum", AudioLoopMode::LoopClip, 1));
  audio.NewCategory("music").AddItem(Item("theme", AudioLoopMode::LoopClip, 1));
  const AudioHandle sound = audio.Play("hum");
  const AudioHandle music = audio.PlayMusic("theme");

  struct Step {
    const char* name;
    float duckTo;  // < 0: no new ducking
    int frames;
    float level;
  };
  // Each duck takes four frames. Two frames from 1.0 towards 0.2 give 0.6, two more reach 0.2, and
  // it holds there until a new call raises it. The way back starts from 0.2 and passes 0.6 again.
  const std::vector<Step> steps = {
      {"halfway down", 0.2f, 2, 0.6f}, {"down", -1.0f, 2, 0.2f}, {"stays down", -1.0f, 8, 0.2f},
      {"halfway back", 1.0f, 2, 0.6f}, {"back", -1.0f, 2, 1.0f},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // A negative duckTo only steps frames, so one duck can be watched over several rows.
    if (s.duckTo >= 0.0f) audio.Duck(s.duckTo, 4 * kFrame);
    Frames(s.frames);
    EXPECT_FLOAT_EQ(audio.DuckLevel(), s.level);
    EXPECT_FLOAT_EQ(audio.Volume(sound), s.level);
    EXPECT_FLOAT_EQ(audio.Volume(music), s.level);
  }
}

TEST_F(AudioRecording, TheGlobalMuteSilencesSoundsAndMusicAsTheyStart) {
  Audio& audio = Kit();
  audio.NewCategory("sfx").AddItem(Item("coin", AudioLoopMode::DoNotLoop, 1));
  audio.NewCategory("music").AddItem(Item("theme", AudioLoopMode::LoopClip, 1));
  for (bool muted : {true, false}) {
    SCOPED_TRACE(muted ? "muted" : "heard");
    recorder.Clear();
    audio.SetMuted(muted);
    const AudioHandle sound = audio.Play("coin");
    const AudioHandle music = audio.PlayMusic("theme");
    ASSERT_EQ(recorder.Clips().size(), 2u) << "muted sounds still play, unheard";
    // Clips are recorded in the order they start: the coin is 0 and the music 1. The volume is the
    // one at the start, before any frame could apply the mute.
    EXPECT_FLOAT_EQ(recorder.Clips()[0].volume, muted ? 0.0f : 1.0f);
    EXPECT_FLOAT_EQ(recorder.Clips()[1].volume, muted ? 0.0f : 1.0f);
    EXPECT_TRUE(recorder.Clips()[1].music);
    Frames(1);
    EXPECT_FLOAT_EQ(audio.Volume(sound), muted ? 0.0f : 1.0f);
    EXPECT_FLOAT_EQ(audio.Volume(music), muted ? 0.0f : 1.0f);
    // Ends the theme, so the next round starts its music with none playing.
    audio.StopMusic();
  }
}

}  // namespace
