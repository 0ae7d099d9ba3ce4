// Writes OGG Vorbis clips (the machine has no encoder program; libvorbisenc
// comes with the Vorbis development package).
//
//   g++ -std=c++20 -O2 tools/make_sounds.cpp $(pkg-config --cflags --libs vorbisenc vorbis ogg) -o /tmp/make_sounds
//   /tmp/make_sounds tests/engine/audio/data/tone_440hz_250ms.ogg
//   /tmp/make_sounds --sfx content/Resources/Audio/Sfx/Clips
//
// The first form writes the clip the audio tests decode: 0.25 s of a 440 Hz
// sine at half of full scale. The second writes the game's named sound effects
// (pickup, lose, pile_grow, ...), each a few synthesised notes: short, bright
// and soft at the edges. Every clip is mono, 44.1 kHz, and the same on every run.

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

enum class Wave { Sine, Square, Triangle, Noise };

// One note: a frequency glide from `from` to `to` Hz over `seconds`, starting
// `at` seconds into the clip, with a quick attack and an exponential decay.
struct Note {
  double at;
  double seconds;
  double from;
  double to;
  Wave wave;
  double volume;
};

struct Sound {
  const char* name;
  double seconds;
  std::vector<Note> notes;
};

const std::vector<Sound>& Sounds() {
  static const std::vector<Sound> sounds = {
      {"pickup", 0.18, {{0.0, 0.07, 1320, 1320, Wave::Square, 0.18}, {0.06, 0.12, 1760, 1760, Wave::Square, 0.18}}},
      {"lose", 0.3, {{0.0, 0.3, 520, 180, Wave::Square, 0.25}}},
      {"pile_grow", 0.08, {{0.0, 0.08, 900, 1400, Wave::Triangle, 0.35}}},
      {"pile_shrink", 0.1, {{0.0, 0.1, 700, 300, Wave::Triangle, 0.35}}},
      {"upgrade",
       0.55,
       {{0.0, 0.14, 523, 523, Wave::Square, 0.2},
        {0.12, 0.14, 659, 659, Wave::Square, 0.2},
        {0.24, 0.3, 784, 1046, Wave::Square, 0.22}}},
      {"downgrade",
       0.5,
       {{0.0, 0.16, 440, 440, Wave::Triangle, 0.35},
        {0.14, 0.16, 370, 370, Wave::Triangle, 0.35},
        {0.28, 0.22, 311, 220, Wave::Triangle, 0.35}}},
      {"stock_invest", 0.25, {{0.0, 0.25, 300, 900, Wave::Sine, 0.45}, {0.0, 0.08, 0, 0, Wave::Noise, 0.12}}},
      {"stock_win",
       0.7,
       {{0.0, 0.15, 784, 784, Wave::Square, 0.2},
        {0.13, 0.15, 988, 988, Wave::Square, 0.2},
        {0.26, 0.44, 1175, 1568, Wave::Square, 0.2},
        {0.26, 0.44, 587, 784, Wave::Sine, 0.3}}},
      {"stock_lose",
       0.7,
       {{0.0, 0.25, 392, 370, Wave::Square, 0.2},
        {0.22, 0.25, 349, 330, Wave::Square, 0.2},
        {0.44, 0.26, 294, 220, Wave::Square, 0.2}}},
      // Loops while the runner slides: an even scrape without a start or an end.
      {"crash_slide", 0.6, {{0.0, 0.6, 0, 0, Wave::Noise, 0.22}, {0.0, 0.6, 90, 90, Wave::Triangle, 0.2}}},
      {"player_death", 0.8, {{0.0, 0.2, 0, 0, Wave::Noise, 0.4}, {0.0, 0.8, 330, 60, Wave::Square, 0.25}}},
      {"tax", 0.35, {{0.0, 0.08, 1500, 1500, Wave::Square, 0.15}, {0.1, 0.25, 400, 250, Wave::Triangle, 0.4}}},
      {"vehicle_reached",
       0.9,
       {{0.0, 0.2, 523, 523, Wave::Triangle, 0.35},
        {0.18, 0.2, 784, 784, Wave::Triangle, 0.35},
        {0.36, 0.54, 1046, 1046, Wave::Triangle, 0.35},
        {0.36, 0.54, 1318, 1318, Wave::Sine, 0.25}}},
      // Track pickups: a bill, a negative collectible, a key, a bag kicked, a multiplier token.
      {"bill_pickup", 0.12, {{0.0, 0.05, 1568, 1568, Wave::Square, 0.14}, {0.04, 0.08, 2093, 2093, Wave::Sine, 0.3}}},
      {"negative_pickup", 0.25, {{0.0, 0.25, 330, 150, Wave::Square, 0.25}, {0.0, 0.06, 0, 0, Wave::Noise, 0.15}}},
      {"key_pickup",
       0.4,
       {{0.0, 0.1, 1046, 1046, Wave::Triangle, 0.35},
        {0.08, 0.1, 1318, 1318, Wave::Triangle, 0.35},
        {0.16, 0.24, 1568, 1568, Wave::Sine, 0.35}}},
      {"bag_kick", 0.2, {{0.0, 0.05, 0, 0, Wave::Noise, 0.35}, {0.0, 0.2, 160, 90, Wave::Sine, 0.5}}},
      {"multiplier_pickup", 0.3, {{0.0, 0.3, 880, 880, Wave::Sine, 0.35}, {0.0, 0.3, 1320, 1320, Wave::Triangle, 0.2}}},
  };
  return sounds;
}

// A fixed generator so that the noise, and so the files, are the same on every run.
double NoiseSample(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
}

double WaveSample(Wave wave, double phase, std::uint32_t& noise) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2.0 * std::numbers::pi * phase);
    case Wave::Square:
      return phase - std::floor(phase) < 0.5 ? 1.0 : -1.0;
    case Wave::Triangle: {
      const double f = phase - std::floor(phase);
      return 4.0 * std::abs(f - 0.5) - 1.0;
    }
    case Wave::Noise:
      return NoiseSample(noise);
  }
  return 0.0;
}

std::vector<float> Render(const Sound& sound, bool looped) {
  std::vector<float> samples(static_cast<std::size_t>(sound.seconds * kRate), 0.0f);
  std::uint32_t noise = 0x2545F491u;
  for (const Note& note : sound.notes) {
    const int first = static_cast<int>(note.at * kRate);
    const int count = static_cast<int>(note.seconds * kRate);
    double phase = 0.0;
    for (int i = 0; i < count && first + i < static_cast<int>(samples.size()); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double progress = t / note.seconds;
      const double frequency = note.from + (note.to - note.from) * progress;
      phase += frequency / kRate;
      // A looped sound keeps its level; the others attack in 5 ms and fade out.
      const double attack = std::min(1.0, t / 0.005);
      const double envelope =
          looped ? 1.0 : attack * std::exp(-3.0 * progress) * std::min(1.0, (1.0 - progress) * 20.0);
      samples[static_cast<std::size_t>(first + i)] +=
          static_cast<float>(note.volume * envelope * WaveSample(note.wave, phase, noise));
    }
  }
  for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
  return samples;
}

std::vector<float> TestTone() {
  constexpr double kSeconds = 0.25;
  constexpr double kFrequency = 440.0;
  constexpr double kAmplitude = 0.5;
  std::vector<float> samples(static_cast<std::size_t>(kSeconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(kAmplitude * std::sin(2.0 * std::numbers::pi * kFrequency * i / kRate));
  }
  return samples;
}

void WritePage(const ogg_page& page, std::FILE* out) {
  std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), out);
  std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), out);
}

bool WriteOgg(const std::string& path, const std::vector<float>& samples) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) {
    std::perror(path.c_str());
    return false;
  }
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, kRate, 0.4f) != 0) {
    std::fclose(out);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 440);  // fixed serial: the output is the same on every run

  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) WritePage(page, out);

  const int frames = static_cast<int>(samples.size());
  float** buffer = vorbis_analysis_buffer(&dsp, frames);
  std::copy(samples.begin(), samples.end(), buffer[0]);
  vorbis_analysis_wrote(&dsp, frames);
  vorbis_analysis_wrote(&dsp, 0);

  ogg_packet packet;
  bool ended = false;
  while (!ended && vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
      ogg_stream_packetin(&stream, &packet);
      while (!ended && ogg_stream_pageout(&stream, &page) != 0) {
        WritePage(page, out);
        ended = ogg_page_eos(&page) != 0;
      }
    }
  }
  while (ogg_stream_flush(&stream, &page) != 0) WritePage(page, out);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) return WriteOgg(argv[1], TestTone()) ? 0 : 1;
  if (argc == 3 && std::string(argv[1]) == "--sfx") {
    for (const Sound& sound : Sounds()) {
      const bool looped = std::string(sound.name) == "crash_slide";
      if (!WriteOgg(std::string(argv[2]) + "/" + sound.name + ".ogg", Render(sound, looped))) return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "usage: %s OUTPUT.ogg | %s --sfx FOLDER\n", argv[0], argv[0]);
  return 2;
}
