/*
 * Generates sine tones and stores them as 16-bit PCM WAV files, so tests need no sound files of
 * their own. WriteTone() computes interleaved samples from a Tone and passes them to WriteWav(),
 * which puts the header in front.
 */
#pragma once
// Writes small PCM WAV files for the audio tests.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace audio_test {

struct Tone {
  double seconds = 0.25;
  double frequency = 440.0;
  double amplitude = 0.5;  // of full scale
  int sampleRate = 44100;
  int channels = 2;
};

// Integers go out in the host's byte order, which has to be little-endian for WAV. The stream
// closes on return, so the file is then ready to load.
inline void WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate,
                     int channels) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(static_cast<std::uint16_t>(channels));
  u32(static_cast<std::uint32_t>(sampleRate));
  u32(static_cast<std::uint32_t>(sampleRate * channels * 2));
  u16(static_cast<std::uint16_t>(channels * 2));
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

/// A sine tone as 16-bit PCM; returns the path.
inline std::string WriteTone(const std::filesystem::path& path, const Tone& tone = {}) {
  // Rounded, so a product just below a whole number loses no frame: 0.05 s at 44100 Hz gives 2205
  // frames.
  const auto frames = static_cast<std::size_t>(std::lround(tone.seconds * tone.sampleRate));
  std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(tone.channels));
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / tone.sampleRate;
    // Amplitude must stay within 0 to 1 to fit 16 bits; 0.5 peaks near 16384.
    const auto v = static_cast<std::int16_t>(
        std::lround(tone.amplitude * 32767.0 * std::sin(2.0 * std::numbers::pi * tone.frequency * t)));
    for (int c = 0; c < tone.channels; ++c)
      samples[i * static_cast<std::size_t>(tone.channels) + static_cast<std::size_t>(c)] = v;
  }
  WriteWav(path, samples, tone.sampleRate, tone.channels);
  return path.string();
}

}  // namespace audio_test
