/*
 * Plays sounds through the whole audio system under three conditions: SDL's disk driver, a driver
 * that cannot be opened, and a kit started silent. With the disk driver the mix ends up in a raw
 * file, which ReadSamples loads and Measure reduces to a peak and an audible length. The other two
 * tests watch handles, log lines and SDL's state, since there is no output to measure. Time moves
 * only through the Runtime() frames that each test runs.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using audio_test::AudioFixture;
using audio_test::ScopedEnv;
using audio_test::Tone;
using engine::AudioItem;
using engine::LogLevel;

// The file is bare 16-bit samples without a header, copied in the machine's own byte order. An odd
// last byte is dropped, and a file that cannot be opened gives an empty list.
std::vector<std::int16_t> ReadSamples(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

struct Heard {
  double seconds = 0.0;  // from the first to the last sample above the threshold
  int peak = 0;
};

// Works on interleaved samples of both channels. If nothing is louder than the threshold, seconds
// stays 0 while peak still holds the loudest value.
Heard Measure(const std::vector<std::int16_t>& stereo, int threshold) {
  Heard heard;
  std::ptrdiff_t first = -1, last = -1;
  for (std::size_t i = 0; i < stereo.size(); ++i) {
    // Widened to int because the magnitude of -32768 does not fit in 16 bits.
    const int magnitude = std::abs(static_cast<int>(stereo[i]));
    heard.peak = std::max(heard.peak, magnitude);
    if (magnitude > threshold) {
      if (first < 0) first = static_cast<std::ptrdiff_t>(i);
      last = static_cast<std::ptrdiff_t>(i);
    }
  }
  // Halving a sample index gives its frame. A first index of 8820 and a last one of 22050 are
  // frames 4410 and 11025, and 6615 / 44100 is 0.15 s.
  if (first >= 0) heard.seconds = static_cast<double>(last / 2 - first / 2) / engine::PcmClip::kSampleRate;
  return heard;
}

struct AudioDevice : AudioFixture {};

TEST_F(AudioDevice, DiskDriverWritesThePlayedClip) {
  struct Case {
    const char* name;
    Tone tone;
    float volume;
    float randomPitch;
  };
  const std::vector<Case> cases = {
      {"stereo 44.1 kHz at full volume", {.seconds = 0.30, .frequency = 440, .amplitude = 0.5}, 1.0f, 0.0f},
      {"mono 22.05 kHz converted by the device",
       {.seconds = 0.20, .frequency = 300, .amplitude = 0.5, .sampleRate = 22050, .channels = 1},
       1.0f,
       0.0f},
      {"half volume", {.seconds = 0.20, .frequency = 440, .amplitude = 0.5}, 0.5f, 0.0f},
      {"random pitch resamples the clip", {.seconds = 0.30, .frequency = 440, .amplitude = 0.5}, 1.0f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto output = Path("mix.raw");
    // Must be set before Start, because SDL's disk driver takes its output path from this variable
    // when it opens the device.
    ScopedEnv file("SDL_DISKAUDIOFILE", output.string());
    engine::Audio& audio = Start("disk");
    ASSERT_TRUE(audio.HasDevice());
    audio.NewCategory("sfx").AddItem(
        {.name = "beep", .subItems = {{.clip = ToneClip("beep.wav", c.tone), .randomPitch = c.randomPitch}}});
    const engine::AudioHandle handle = audio.Play("beep", c.volume);
    ASSERT_TRUE(handle);
    // The disk driver consumes the mix at the pace of a real device.
    for (int waited = 0; audio.IsPlaying(handle) && waited < 3000; waited += 10) {
      SDL_Delay(10);
      // Advances the game by the same 10 ms that were just waited. The loop gives up after 3000
      // ms, and the check behind it then reports a sound that never ended.
      Runtime().Frame(0.01);
    }
    EXPECT_FALSE(audio.IsPlaying(handle));
    SDL_Delay(100);  // let the tail of the clip reach the file
    // Shut down before the file is read, so that the driver has closed it, and before the next
    // case starts the audio again.
    Shutdown();

    const Heard heard = Measure(ReadSamples(output), 300);
    // An amplitude of 0.5 gives 16383 at full volume and 8191 at half volume.
    const int expectedPeak = static_cast<int>(c.tone.amplitude * 32767 * c.volume);
    EXPECT_NEAR(heard.peak, expectedPeak, expectedPeak * 0.05);
    // The first and last audible samples sit within a quarter period of the ends;
    // a pitch p plays the clip in its length / p.
    const double slack = 0.5 / c.tone.frequency + 0.005;
    // Without random pitch both bounds are the clip's own length give or take the slack. With 0.5
    // the pitch lies between 0.5 and 1.5, so a clip of 0.30 s may last from 0.2 to 0.6 s.
    EXPECT_GE(heard.seconds, c.tone.seconds / (1.0 + c.randomPitch) - slack);
    EXPECT_LE(heard.seconds, c.tone.seconds / (1.0 - c.randomPitch) + slack);
  }
}

TEST_F(AudioDevice, NoDeviceRunsSilentWithOneLogLine) {
  engine::Audio& audio = Start("no_such_driver");
  EXPECT_FALSE(audio.HasDevice());
  EXPECT_EQ(test_support::CountLog(LogLevel::Warning, "the game runs silent"), 1);

  audio.NewCategory("sfx").AddItem({.name = "beep", .subItems = {{.clip = ToneClip("beep.wav")}}});
  const engine::AudioHandle beep = audio.Play("beep");
  EXPECT_TRUE(beep) << "a silent kit plays its sounds unheard";
  // The same item also starts as music, so both ways of playing are covered without a device.
  EXPECT_TRUE(audio.PlayMusic("beep"));
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.Stop("beep");
  EXPECT_FALSE(audio.IsPlaying(beep));
  audio.SetMuted(true);
  EXPECT_TRUE(audio.IsMuted());
  Runtime().RunFrames(3);
  // Counted again after playing, stopping, muting and three frames, to show that the warning
  // belongs to the start and is not repeated with use.
  EXPECT_EQ(test_support::CountLog(LogLevel::Warning, "the game runs silent"), 1);
  EXPECT_EQ(test_support::CountLog(LogLevel::Error), 0);
}

// What headless runs use: the audio system is never started, and a sound lasts
// as long as its clip, counted in the frames' real time.
TEST_F(AudioDevice, ASilentKitNeverTouchesTheAudioSystemAndKeepsTheClipsTime) {
  ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "another runtime of this process holds the audio system";
  engine::Audio& audio = StartSilent();
  EXPECT_FALSE(audio.HasDevice());
  audio.NewCategory("sfx").AddItem({.name = "beep", .subItems = {{.clip = ToneClip("beep.wav", {.seconds = 0.25})}}});
  const engine::AudioHandle beep = audio.Play("beep");
  ASSERT_TRUE(beep);
  // A frame is 1/60 s, so 14 frames stay just below the clip's 0.25 s and the 2 that follow pass
  // it.
  Runtime().RunFrames(14);  // 0.233 s
  EXPECT_TRUE(audio.IsPlaying(beep));
  Runtime().RunFrames(2);  // 0.267 s
  EXPECT_FALSE(audio.IsPlaying(beep));
  // Checked again at the end, since playing could have started the audio system later than the
  // kit's own start.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_EQ(test_support::CountLog(LogLevel::Warning), 0);
}

}  // namespace
