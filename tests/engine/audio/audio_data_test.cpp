/*
 * Checks the steps that turn audio content into samples, without listening to any output.
 * PlanVoice turns a loop mode and a number of clips into the order in which they play, PcmClip
 * holds interleaved stereo samples and resamples them for a pitch, and ClipCache decodes a clip
 * and hands out one shared copy per pitch step. The expected frame counts all follow from length
 * times sample rate divided by pitch. The tests of the cache take their clips from the audio
 * fixture, and one of them needs SDL's audio system to be off when it starts.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/clip_cache.h"
#include "engine/audio/pcm_clip.h"
#include "engine/audio/register_audio_types.h"
#include "engine/audio/voice_plan.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/shipped_content.h"

namespace {

using engine::AudioLoopMode;
using engine::ClipCache;
using engine::PcmClip;
using engine::PlanVoice;
using engine::VoicePlan;

TEST(AudioVoicePlan, LoopModeTable) {
  struct Case {
    const char* name;
    AudioLoopMode mode;
    std::size_t clips;
    // Read as the clip indexes to play in order, the position in that list where looping starts
    // (-1 for no loop), and the index of the outro clip if there is one. So {{0, 1}, 1, 2} plays
    // clip 0 once, repeats clip 1 and ends with clip 2.
    VoicePlan expected;
  };
  // Stands in for the random choice so that the plans are predictable: of 3 clips it picks index
  // 2. It needs at least one clip, since n - 1 wraps around for 0.
  const auto pickLast = [](std::size_t n) { return n - 1; };
  // One plan for every case, as the kit reuses one: nothing of a case may leak into the next.
  VoicePlan reused;
  // Returns a copy, so a result stays as it was when the next call overwrites the shared plan.
  const auto planned = [&](AudioLoopMode mode, std::size_t clips) {
    PlanVoice(mode, clips, pickLast, reused);
    return reused;
  };
  // The order of the rows matters for the reuse: the row with an outro is followed by one that
  // must have none, which fails if the old outro stays behind. The cast to 3 gives a number that
  // belongs to no named mode.
  const std::vector<Case> cases = {
      {"no clips: nothing to play", AudioLoopMode::LoopSequence, 0, {}},
      {"one picked clip, once", AudioLoopMode::DoNotLoop, 3, {{2}, -1, {}}},
      {"one picked clip, looped", AudioLoopMode::LoopClip, 3, {{2}, 0, {}}},
      {"whole sequence looped", AudioLoopMode::LoopSequence, 3, {{0, 1, 2}, 0, {}}},
      {"sequence, then the last looped", AudioLoopMode::PlaySequenceAndLoopLast, 3, {{0, 1, 2}, 2, {}}},
      {"intro, loop and outro", AudioLoopMode::IntroLoopOutro, 4, {{0, 1}, 1, 2}},
      {"intro and loop without outro", AudioLoopMode::IntroLoopOutro, 2, {{0, 1}, 1, {}}},
      {"a single clip is the loop", AudioLoopMode::IntroLoopOutro, 1, {{0}, 0, {}}},
      {"an unknown mode plays once", static_cast<AudioLoopMode>(3), 2, {{1}, -1, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(planned(c.mode, c.clips), c.expected);
  }
}

TEST(AudioVoicePlan, ContentNamesKeepTheStoredNumbers) {
  // Registration comes first because the type lookups at the end search the registry that it
  // fills.
  engine::RegisterAudioTypes();
  // The numbers are compared as literals, so reordering the enum fails here. They skip 3, the
  // value that the loop mode table uses as an unknown mode.
  const engine::EnumInfo names = engine::EnumNames<AudioLoopMode>::Make();
  EXPECT_EQ(names.ValueOf("DoNotLoop"), 0);
  EXPECT_EQ(names.ValueOf("LoopClip"), 1);
  EXPECT_EQ(names.ValueOf("LoopSequence"), 2);
  EXPECT_EQ(names.ValueOf("PlaySequenceAndLoopLast"), 4);
  EXPECT_EQ(names.ValueOf("IntroLoopOutro"), 5);
  for (const char* type : {"AudioClip", "AudioItemTable", "AudioMixer", "AudioSource"}) {
    EXPECT_NE(engine::Registry().Find(type), nullptr) << type;
  }
}

TEST(AudioPcmClip, ResamplingChangesLengthAndInterpolates) {
  // Left channel 0, 100, 200, ...; right channel the negated values.
  std::vector<std::int16_t> samples;
  // One frame is a left and a right sample, so ten rounds make 20 samples. Opposite signs reveal
  // swapped or mixed channels.
  for (int i = 0; i < 10; ++i) {
    samples.push_back(static_cast<std::int16_t>(i * 100));
    samples.push_back(static_cast<std::int16_t>(-i * 100));
  }
  samples.push_back(7);  // a trailing half frame is dropped
  const PcmClip clip(samples);
  ASSERT_EQ(clip.Frames(), 10u);

  struct Case {
    double pitch;
    std::size_t frames;
    std::vector<std::int16_t> leftStart;
  };
  // The length is 10 / pitch, with 12.5 becoming 12 for 0.8. Output frame i reads the source at i
  // * pitch: at 0.8, frame 1 lies at 0.8 between 0 and 100 and gives 80, and frame 2 lies at 1.6
  // and gives 160.
  const std::vector<Case> cases = {
      {1.0, 10, {0, 100, 200}},
      {2.0, 5, {0, 200, 400}},
      {0.5, 20, {0, 50, 100, 150}},
      {0.8, 12, {0, 80, 160}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    const PcmClip pitched = clip.Resampled(c.pitch);
    ASSERT_EQ(pitched.Frames(), c.frames);
    for (std::size_t i = 0; i < c.leftStart.size(); ++i) {
      EXPECT_EQ(pitched.Samples()[i * 2], c.leftStart[i]);
      EXPECT_EQ(pitched.Samples()[i * 2 + 1], -c.leftStart[i]);
    }
  }
}

TEST(AudioPcmClip, APitchThatIsNotPositiveIsACheckedBugThatLeavesTheClipAsItIs) {
  const PcmClip clip(std::vector<std::int16_t>{1, -1, 2, -2, 3, -3});
  // Zero, a negative number and NaN each fail the check, and each time the samples come back
  // unchanged.
  for (const double pitch : {0.0, -1.0, std::nan("")}) {
    SCOPED_TRACE(pitch);
    test_support::ExpectErrorLog("check failed: std::isfinite(pitch) && pitch > 0.0");
    EXPECT_EQ(clip.Resampled(pitch).Samples(), clip.Samples());
  }
}

struct AudioClipCache : audio_test::AudioFixture {};

TEST_F(AudioClipCache, PitchesShareOneCopyPerStepAndStayInRange) {
  Start();
  ClipCache cache;
  const auto clip = ToneClip("tone.wav", {.seconds = 0.1});
  const auto original = cache.Get(clip, 1.0f);
  ASSERT_TRUE(original);
  // 0.1 s at 44100 frames per second.
  EXPECT_EQ(original->Frames(), 4410u);

  // Comparing the pointers shows that the same copy is shared, which equal samples alone would not
  // prove.
  EXPECT_EQ(cache.Get(clip, 1.004f), original) << "within half a step of 1 plays the clip itself";
  EXPECT_EQ(cache.Get(clip, NAN), original) << "a non-finite pitch plays at 1";
  const auto high = cache.Get(clip, 1.5f);
  EXPECT_EQ(cache.Get(clip, 1.503f), high) << "one copy per step";
  // 4410 / 1.5 = 2940.
  EXPECT_EQ(high->Frames(), 2940u);

  // At or below 0 a clip would never end: pitches are clamped to 0.1 .. 4.
  struct Case {
    float pitch;
    std::size_t frames;
  };
  // 0 and -2 both become 0.1, giving 4410 / 0.1 = 44100 frames; 9 becomes 4, giving 1102.5, of
  // which 1102 remain.
  for (const Case& c : std::vector<Case>{{0.0f, 44100}, {-2.0f, 44100}, {9.0f, 1102}}) {
    SCOPED_TRACE(c.pitch);
    const auto pitched = cache.Get(clip, c.pitch);
    ASSERT_TRUE(pitched);
    EXPECT_EQ(pitched->Frames(), c.frames);
  }
  EXPECT_EQ(cache.Get(nullptr, 1.0f), nullptr);
}

TEST_F(AudioClipCache, DecodesOggAndWavToTheDeviceFormatWithoutADevice) {
  // Zero means that SDL's audio system is not running, which must hold here for the test to show
  // that decoding needs no device.
  ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "another runtime of this process holds the audio system";
  const std::string ogg = (test_support::SourceFolder() / "tests/engine/audio/data/tone_440hz_250ms.ogg").string();
  struct Case {
    const char* name;
    std::shared_ptr<engine::AudioClip> clip;
  };
  const std::vector<Case> cases = {
      {"OGG Vorbis, mono", engine::AudioClip::FromFile(ogg)},
      {"WAV, mono 22.05 kHz", ToneClip("tone.wav", {.seconds = 0.25, .sampleRate = 22050, .channels = 1})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClipCache cache;
    const auto pcm = cache.Get(c.clip, 1.0f);
    ASSERT_TRUE(pcm);
    // 0.25 s is 11025 frames at the output rate, also for the WAV file recorded at half that rate.
    // The margin of 64 frames leaves room for what decoding and rate conversion add or drop at the
    // ends.
    EXPECT_NEAR(static_cast<double>(pcm->Frames()), 0.25 * PcmClip::kSampleRate, 64.0);
    int peak = 0;
    for (std::size_t i = 0; i < pcm->Frames(); ++i) {
      EXPECT_EQ(pcm->Samples()[i * 2], pcm->Samples()[i * 2 + 1]) << "mono is heard on both sides";
      peak = std::max(peak, std::abs(static_cast<int>(pcm->Samples()[i * 2])));
      // Stops at the first mismatch, which would otherwise be reported for thousands of frames.
      if (HasFailure()) break;
    }
    // 16384 is half of the 16-bit full scale; 5 percent allows for lossy compression and
    // conversion.
    EXPECT_NEAR(peak, 16384, 16384 * 0.05);
  }
}

}  // namespace
