// Writes OGG Vorbis clips (the machine has no encoder program; libvorbisenc
// comes with the Vorbis development package).
//
//   g++ -std=c++20 -O2 tools/make_sounds.cpp $(pkg-config --cflags --libs vorbisenc vorbis ogg) -o /tmp/make_sounds
//   /tmp/make_sounds tests/engine/audio/data/tone_440hz_250ms.ogg
//   /tmp/make_sounds --sfx content/Resources/Audio/Sfx/Clips
//   /tmp/make_sounds --sfx content/Resources/Audio/Sfx2/Clips 2
//
// The first form writes the clip the audio tests decode: 0.25 s of a 440 Hz
// sine at half of full scale. The others write the game's named sound effects
// in one of its two palettes, the same names in each: 1 bright and glassy
// (bells, coins, brass), 2 warm and wooden (marimba, plucks, soft pads). Each
// sound is a few layers (tones with pitch glides, frequency-modulated bells,
// band-passed noise), each with its own attack-decay-sustain-release envelope,
// an echo on some, then a soft limiter and one peak level for all. Every clip
// is mono, 44.1 kHz, and the same on every run.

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
constexpr double kPeak = 0.5;  // -6 dBFS: every clip peaks here, leaving room for sounds that overlap the music
constexpr double kTau = 2.0 * std::numbers::pi;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Attack-decay-sustain-release, in seconds and a 0..1 sustain level; the
// release ends with the layer.
struct Envelope {
  double attack = 0.004;
  double decay = 0.15;
  double sustain = 0.0;
  double release = 0.02;
};

// One layer: a wave gliding from `from` to `to` Hz (exponentially) over its
// length, starting `at` seconds into the clip. Noise is band-passed around a
// centre that glides the same way (q: the band's sharpness). A bell is a sine
// carrier frequency-modulated by a sine at `ratio` times its frequency, the
// modulation falling with the envelope.
struct Layer {
  double at;
  double seconds;
  Wave wave;
  double from;
  double to;
  double volume;
  Envelope envelope{};
  double ratio = 0.0;    // bell modulator ratio; 0: no modulation
  double index = 0.0;    // bell modulation depth
  double q = 1.5;        // noise band
  double vibrato = 0.0;  // depth in semitones, at 5.5 Hz
};

struct Sound {
  std::string name;
  double seconds;
  std::vector<Layer> layers;
  double echo = 0.0;  // feedback of a 110 ms echo
  bool loop = false;  // ends join seamlessly
};

using Layers = std::vector<Layer>;

Layers operator+(Layers a, const Layers& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// ---- Building blocks -------------------------------------------------------

Layers Bell(double at, double seconds, double hz, double volume, double ratio = 3.5, double index = 2.0) {
  return {{at, seconds, Wave::Sine, hz, hz, volume, {0.002, seconds * 0.35, 0.0, 0.02}, ratio, index}};
}

Layers Tone(double at, double seconds, Wave wave, double from, double to, double volume, Envelope envelope = {},
            double vibrato = 0.0) {
  Layer layer{at, seconds, wave, from, to, volume, envelope};
  layer.vibrato = vibrato;
  return {layer};
}

Layers Noise(double at, double seconds, double from, double to, double volume, Envelope envelope, double q = 1.5) {
  Layer layer{at, seconds, Wave::Noise, from, to, volume, envelope};
  layer.q = q;
  return {layer};
}

// A struck wooden bar: the fundamental, a quickly fading fourth partial and a knock.
Layers Marimba(double at, double seconds, double hz, double volume) {
  return Tone(at, seconds, Wave::Sine, hz, hz, volume, {0.002, seconds * 0.3, 0.0, 0.02}) +
         Tone(at, seconds * 0.4, Wave::Sine, hz * 4.0, hz * 4.0, volume * 0.35, {0.001, seconds * 0.08, 0.0, 0.01}) +
         Noise(at, 0.02, hz * 6.0, hz * 6.0, volume * 0.25, {0.0005, 0.008, 0.0, 0.005}, 3.0);
}

// A brass-like note: a saw with a soft attack and a little vibrato.
Layers Brass(double at, double seconds, double hz, double volume) {
  return Tone(at, seconds, Wave::Saw, hz, hz, volume, {0.03, 0.2, 0.7, 0.08}, 0.15) +
         Tone(at, seconds, Wave::Sine, hz * 2.0, hz * 2.0, volume * 0.4, {0.03, 0.2, 0.5, 0.08});
}

// A rising or falling air rush.
Layers Whoosh(double at, double seconds, double from, double to, double volume, double q = 1.2) {
  return Noise(at, seconds, from, to, volume, {seconds * 0.45, seconds * 0.3, 0.4, seconds * 0.35}, q);
}

Layers Thud(double at, double seconds, double from, double to, double volume) {
  return Tone(at, seconds, Wave::Sine, from, to, volume, {0.002, seconds * 0.4, 0.0, 0.03});
}

Layers Click(double at, double hz, double volume) {
  return Noise(at, 0.03, hz, hz, volume, {0.0005, 0.008, 0.0, 0.01}, 2.5) +
         Tone(at, 0.03, Wave::Sine, hz * 0.5, hz * 0.45, volume * 0.5, {0.0005, 0.01, 0.0, 0.01});
}

// Note frequencies.
constexpr double C4 = 261.63, E4 = 329.63, F4 = 349.23, G4 = 392.0, A4 = 440.0, C5 = 523.25, D5 = 587.33, E5 = 659.26,
                 F5 = 698.46, G5 = 783.99, A5 = 880.0, B5 = 987.77, C6 = 1046.5, D6 = 1174.7, E6 = 1318.5, G6 = 1568.0,
                 A6 = 1760.0, B6 = 1975.5, C7 = 2093.0, E7 = 2637.0;

// ---- Palette 1: bright and glassy --------------------------------------------

std::vector<Sound> BrightPalette() {
  return {
      {"pickup", 0.3, Bell(0.0, 0.2, E6, 0.5) + Bell(0.06, 0.24, B6, 0.45), 0.15},
      {"bill_pickup", 0.22, Bell(0.0, 0.1, G6, 0.45, 3.5, 1.5) + Bell(0.045, 0.17, C7, 0.5, 3.5, 1.2)},
      {"pile_grow", 0.07, Tone(0.0, 0.07, Wave::Sine, 900, 1500, 0.6, {0.002, 0.03, 0.0, 0.02})},
      {"pile_shrink", 0.09, Tone(0.0, 0.09, Wave::Triangle, 700, 360, 0.6, {0.002, 0.04, 0.0, 0.02})},
      {"lose", 0.35, Tone(0.0, 0.35, Wave::Square, 520, 190, 0.35, {0.005, 0.2, 0.2, 0.08}, 0.3)},
      {"negative_pickup", 0.3,
       Tone(0.0, 0.28, Wave::Square, 320, 140, 0.35, {0.003, 0.12, 0.1, 0.06}) +
           Noise(0.0, 0.06, 900, 400, 0.4, {0.001, 0.03, 0.0, 0.02})},
      {"key_pickup", 0.6,
       Bell(0.0, 0.2, C6, 0.4) + Bell(0.07, 0.2, E6, 0.4) + Bell(0.14, 0.4, G6, 0.45) +
           Bell(0.14, 0.4, C7, 0.2, 5.0, 1.0),
       0.25},
      {"bag_kick", 0.25, Thud(0.0, 0.22, 150, 55, 0.8) + Noise(0.0, 0.06, 1200, 500, 0.45, {0.001, 0.03, 0.0, 0.02})},
      {"multiplier_pickup", 0.4,
       Bell(0.0, 0.35, A5, 0.4, 2.0, 1.5) + Bell(0.0, 0.35, E6, 0.3, 2.0, 1.0) + Bell(0.05, 0.3, A6, 0.25)},
      {"upgrade", 0.75,
       Bell(0.0, 0.15, C5, 0.35, 1.0, 1.2) + Bell(0.09, 0.15, E5, 0.35, 1.0, 1.2) +
           Bell(0.18, 0.15, G5, 0.35, 1.0, 1.2) + Bell(0.27, 0.45, C6, 0.4, 1.0, 1.5) + Bell(0.3, 0.4, G6, 0.18),
       0.2},
      {"downgrade", 0.65,
       Tone(0.0, 0.2, Wave::Triangle, G4, G4, 0.45, {0.005, 0.1, 0.4, 0.05}) +
           Tone(0.16, 0.2, Wave::Triangle, E4, E4, 0.45, {0.005, 0.1, 0.4, 0.05}) +
           Tone(0.32, 0.33, Wave::Triangle, C4, 200, 0.45, {0.005, 0.15, 0.4, 0.1}, 0.4)},
      // The gate: an air rush up with a thin glide under it.
      {"stock_invest", 0.4,
       Whoosh(0.0, 0.4, 400, 2800, 0.9) + Tone(0.05, 0.3, Wave::Sine, 300, 900, 0.15, {0.08, 0.1, 0.5, 0.1})},
      {"stock_win", 0.8,
       Bell(0.0, 0.25, C6, 0.4, 1.0, 1.0) + Bell(0.12, 0.25, E6, 0.4, 1.0, 1.0) + Bell(0.24, 0.5, G6, 0.45, 1.0, 1.4) +
           Tone(0.24, 0.5, Wave::Sine, C5, C5, 0.25, {0.01, 0.3, 0.2, 0.1}),
       0.2},
      {"stock_lose", 0.75,
       Tone(0.0, 0.25, Wave::Saw, G4, 370, 0.22, {0.01, 0.15, 0.5, 0.05}, 0.2) +
           Tone(0.22, 0.25, Wave::Saw, F4, 330, 0.22, {0.01, 0.15, 0.5, 0.05}, 0.2) +
           Tone(0.44, 0.31, Wave::Saw, 311, 220, 0.22, {0.01, 0.15, 0.5, 0.1}, 0.5)},
      // Loops while the runner slides: an even scrape.
      {"crash_slide", 0.8,
       Noise(0.0, 0.8, 1400, 1400, 0.5, {0.0, 0.0, 1.0, 0.0}, 0.8) +
           Tone(0.0, 0.8, Wave::Triangle, 85, 85, 0.25, {0.0, 0.0, 1.0, 0.0}),
       0.0, true},
      {"player_death", 1.0,
       Noise(0.0, 0.35, 2500, 300, 0.7, {0.001, 0.15, 0.0, 0.1}, 0.7) + Thud(0.0, 0.4, 140, 40, 0.7) +
           Tone(0.05, 0.9, Wave::Square, 330, 70, 0.25, {0.01, 0.4, 0.3, 0.2}, 0.5)},
      {"tax", 0.45,
       Bell(0.0, 0.12, A6, 0.35, 3.5, 2.0) + Tone(0.1, 0.33, Wave::Triangle, 440, 250, 0.5, {0.005, 0.15, 0.2, 0.08})},
      {"vehicle_reached", 1.0,
       Brass(0.0, 0.2, C5, 0.3) + Brass(0.18, 0.2, G5, 0.3) + Brass(0.36, 0.6, C6, 0.3) +
           Bell(0.36, 0.6, E6, 0.25, 1.0, 1.0),
       0.2},
      {"checkpoint", 0.5, Bell(0.0, 0.45, G6, 0.45, 1.0, 0.8) + Bell(0.0, 0.45, G5, 0.3, 1.0, 0.5), 0.15},
      {"crash", 0.7,
       Noise(0.0, 0.3, 3000, 500, 0.8, {0.001, 0.12, 0.0, 0.1}, 0.6) + Thud(0.0, 0.4, 130, 40, 0.9) +
           Bell(0.02, 0.4, 410, 0.25, 1.41, 4.0)},
      // Jump pads and island jumps: a rush up, a lift.
      {"jump", 0.45,
       Whoosh(0.0, 0.45, 300, 3200, 0.9, 1.0) + Tone(0.0, 0.35, Wave::Sine, 250, 800, 0.3, {0.02, 0.15, 0.3, 0.1})},
      {"goal_fanfare", 1.6,
       Brass(0.0, 0.16, G4, 0.25) + Brass(0.15, 0.16, C5, 0.25) + Brass(0.3, 0.16, E5, 0.25) +
           Brass(0.45, 1.1, G5, 0.25) + Brass(0.45, 1.1, C5, 0.2) + Bell(0.45, 1.0, C7, 0.2, 1.0, 1.0) +
           Bell(0.6, 0.9, E7, 0.12, 1.0, 1.0),
       0.25},
      {"slot_spin", 0.65,
       Click(0.0, 2000, 0.5) + Click(0.08, 2200, 0.5) + Click(0.16, 2400, 0.5) + Click(0.24, 2600, 0.5) +
           Click(0.32, 2800, 0.5) + Click(0.4, 3000, 0.5) + Bell(0.48, 0.17, E6, 0.35)},
      {"surfboard_break", 0.4,
       Noise(0.0, 0.12, 4000, 1500, 0.7, {0.0005, 0.05, 0.0, 0.04}, 1.0) + Thud(0.0, 0.2, 520, 280, 0.5) +
           Noise(0.08, 0.3, 800, 300, 0.3, {0.01, 0.1, 0.2, 0.1})},
      {"gold_digger", 0.55,
       Tone(0.0, 0.55, Wave::Saw, 110, 90, 0.3, {0.02, 0.2, 0.5, 0.1}, 0.8) +
           Noise(0.0, 0.2, 600, 300, 0.3, {0.005, 0.1, 0.0, 0.05})},
      // Banking the earnings: the drawer's clatter, then the bell.
      {"bank", 1.0,
       Click(0.0, 1800, 0.7) + Click(0.05, 1500, 0.6) + Noise(0.08, 0.12, 3000, 2000, 0.3, {0.002, 0.05, 0.1, 0.04}) +
           Bell(0.12, 0.85, E7, 0.45, 2.76, 2.5) + Bell(0.12, 0.85, 3520, 0.25, 2.76, 1.5),
       0.1},
  };
}

// ---- Palette 2: warm and wooden ----------------------------------------------

std::vector<Sound> WoodenPalette() {
  return {
      {"pickup", 0.3, Marimba(0.0, 0.18, C6, 0.5) + Marimba(0.06, 0.22, G6 * 0.75, 0.45), 0.1},
      {"bill_pickup", 0.2, Marimba(0.0, 0.1, A5, 0.45) + Marimba(0.04, 0.15, E6, 0.5)},
      {"pile_grow", 0.07, Tone(0.0, 0.07, Wave::Triangle, 600, 900, 0.6, {0.003, 0.03, 0.0, 0.02})},
      {"pile_shrink", 0.09, Tone(0.0, 0.09, Wave::Sine, 500, 260, 0.7, {0.003, 0.04, 0.0, 0.02})},
      {"lose", 0.4, Marimba(0.0, 0.2, E4, 0.5) + Marimba(0.12, 0.28, C4, 0.5)},
      {"negative_pickup", 0.3,
       Thud(0.0, 0.25, 220, 110, 0.7) + Noise(0.0, 0.05, 500, 300, 0.4, {0.001, 0.02, 0.0, 0.02})},
      {"key_pickup", 0.6,
       Marimba(0.0, 0.2, A5, 0.4) + Marimba(0.07, 0.2, C6, 0.4) + Marimba(0.14, 0.2, E6, 0.4) +
           Marimba(0.21, 0.35, A6, 0.4),
       0.2},
      {"bag_kick", 0.25, Thud(0.0, 0.22, 110, 45, 0.9) + Noise(0.0, 0.05, 600, 300, 0.35, {0.001, 0.03, 0.0, 0.02})},
      {"multiplier_pickup", 0.35, Marimba(0.0, 0.3, D6, 0.45) + Marimba(0.0, 0.3, A5, 0.35)},
      {"upgrade", 0.8,
       Marimba(0.0, 0.15, F4, 0.4) + Marimba(0.08, 0.15, A4, 0.4) + Marimba(0.16, 0.15, C5, 0.4) +
           Marimba(0.24, 0.15, F5, 0.4) + Tone(0.24, 0.55, Wave::Triangle, A5, A5, 0.2, {0.08, 0.2, 0.5, 0.15}),
       0.15},
      {"downgrade", 0.7, Marimba(0.0, 0.2, A4, 0.45) + Marimba(0.15, 0.2, F4, 0.45) + Marimba(0.3, 0.4, D5 / 2.0, 0.5)},
      {"stock_invest", 0.5, Whoosh(0.0, 0.5, 200, 1300, 0.9, 0.9) + Thud(0.05, 0.2, 180, 120, 0.2)},
      {"stock_win", 0.85,
       Marimba(0.0, 0.2, F5, 0.4) + Marimba(0.1, 0.2, A5, 0.4) + Marimba(0.2, 0.2, C6, 0.4) +
           Marimba(0.3, 0.5, F5 * 2.0, 0.35) + Tone(0.3, 0.55, Wave::Triangle, F5, F5, 0.2, {0.05, 0.2, 0.4, 0.15}),
       0.15},
      {"stock_lose", 0.8,
       Marimba(0.0, 0.25, D5, 0.45) + Marimba(0.2, 0.25, A4, 0.45) + Marimba(0.4, 0.4, F4, 0.45) +
           Tone(0.4, 0.4, Wave::Triangle, 175, 160, 0.2, {0.05, 0.2, 0.3, 0.1})},
      {"crash_slide", 0.9,
       Noise(0.0, 0.9, 700, 700, 0.55, {0.0, 0.0, 1.0, 0.0}, 0.9) +
           Tone(0.0, 0.9, Wave::Sine, 60, 60, 0.3, {0.0, 0.0, 1.0, 0.0}),
       0.0, true},
      {"player_death", 1.1,
       Thud(0.0, 0.5, 120, 35, 0.9) + Noise(0.0, 0.3, 900, 200, 0.5, {0.002, 0.15, 0.0, 0.1}) +
           Marimba(0.2, 0.25, E4, 0.35) + Marimba(0.4, 0.25, C4, 0.35) + Marimba(0.6, 0.45, A4 / 2.0, 0.4)},
      {"tax", 0.45,
       Marimba(0.0, 0.12, E5, 0.4) + Tone(0.1, 0.33, Wave::Sine, 330, 200, 0.55, {0.005, 0.15, 0.2, 0.08})},
      {"vehicle_reached", 1.1,
       Marimba(0.0, 0.2, C5, 0.4) + Marimba(0.12, 0.2, E5, 0.4) + Marimba(0.24, 0.2, G5, 0.4) +
           Marimba(0.36, 0.6, C6, 0.45) + Tone(0.36, 0.7, Wave::Triangle, C5, C5, 0.25, {0.1, 0.2, 0.6, 0.2}),
       0.15},
      {"checkpoint", 0.5, Marimba(0.0, 0.4, E6, 0.5) + Marimba(0.0, 0.4, E5, 0.3), 0.1},
      {"crash", 0.7,
       Thud(0.0, 0.45, 100, 30, 1.0) + Noise(0.0, 0.25, 1200, 250, 0.6, {0.001, 0.1, 0.0, 0.08}, 0.8) +
           Marimba(0.03, 0.2, 180, 0.3)},
      {"jump", 0.55,
       Whoosh(0.0, 0.55, 180, 1600, 0.9, 0.8) + Tone(0.0, 0.3, Wave::Triangle, 200, 500, 0.25, {0.02, 0.12, 0.3, 0.1})},
      {"goal_fanfare", 1.7,
       Marimba(0.0, 0.15, C5, 0.4) + Marimba(0.12, 0.15, E5, 0.4) + Marimba(0.24, 0.15, G5, 0.4) +
           Marimba(0.36, 0.15, C6, 0.4) + Marimba(0.48, 0.15, E6, 0.4) + Marimba(0.6, 0.5, G6, 0.4) +
           Tone(0.48, 1.2, Wave::Triangle, C5, C5, 0.18, {0.15, 0.3, 0.7, 0.3}, 0.1) +
           Tone(0.48, 1.2, Wave::Triangle, E5, E5, 0.15, {0.15, 0.3, 0.7, 0.3}, 0.1) +
           Tone(0.48, 1.2, Wave::Triangle, G5, G5, 0.15, {0.15, 0.3, 0.7, 0.3}, 0.1),
       0.2},
      {"slot_spin", 0.7,
       Marimba(0.0, 0.06, A5, 0.35) + Marimba(0.09, 0.06, C6, 0.35) + Marimba(0.18, 0.06, D6, 0.35) +
           Marimba(0.27, 0.06, E6, 0.35) + Marimba(0.36, 0.06, G6, 0.35) + Marimba(0.45, 0.2, A6, 0.4)},
      {"surfboard_break", 0.4,
       Marimba(0.0, 0.1, 420, 0.5) + Noise(0.0, 0.15, 1800, 700, 0.5, {0.001, 0.06, 0.0, 0.05}) +
           Thud(0.02, 0.25, 200, 90, 0.5)},
      {"gold_digger", 0.6,
       Tone(0.0, 0.6, Wave::Triangle, 98, 82, 0.5, {0.03, 0.2, 0.5, 0.1}, 1.0) + Thud(0.0, 0.2, 140, 80, 0.4)},
      {"bank", 1.0,
       Marimba(0.0, 0.06, 900, 0.4) + Marimba(0.06, 0.06, 1100, 0.4) + Thud(0.1, 0.15, 160, 90, 0.4) +
           Marimba(0.14, 0.7, A6, 0.45) + Bell(0.14, 0.8, A6, 0.2, 1.0, 0.6) + Marimba(0.24, 0.6, E6 * 1.5, 0.25),
       0.1},
  };
}

// A fixed generator so that the noise, and so the files, are the same on every run.
double NoiseSample(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
}

double WaveSample(Wave wave, double phase) {
  const double f = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTau * f);
    case Wave::Triangle:
      return 4.0 * std::abs(f - 0.5) - 1.0;
    case Wave::Square:  // rounded edges: a square that does not buzz
      return std::tanh(4.0 * std::sin(kTau * f)) / std::tanh(4.0);
    case Wave::Saw: {  // the first six harmonics
      double sum = 0.0;
      for (int h = 1; h <= 6; ++h) sum += std::sin(kTau * f * h) / h;
      return sum * 0.6;
    }
    case Wave::Noise:
      return 0.0;
  }
  return 0.0;
}

double EnvelopeAt(const Envelope& e, double t, double length) {
  double level =
      t < e.attack ? t / e.attack : e.sustain + (1.0 - e.sustain) * std::exp(-(t - e.attack) / std::max(e.decay, 1e-4));
  const double untilEnd = length - t;
  if (e.release > 0.0 && untilEnd < e.release) level *= std::max(untilEnd, 0.0) / e.release;
  return level;
}

// Adds one layer into the clip.
void RenderLayer(const Layer& layer, std::vector<double>& out, std::uint32_t& noise) {
  const int first = static_cast<int>(layer.at * kRate);
  const int count = static_cast<int>(layer.seconds * kRate);
  double phase = 0.0;
  double modPhase = 0.0;
  double low = 0.0;  // band-pass state (a state-variable filter)
  double band = 0.0;
  for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double progress = t / layer.seconds;
    double hz = layer.from * std::pow(layer.to / layer.from, progress);
    if (layer.vibrato > 0.0) hz *= std::pow(2.0, layer.vibrato * std::sin(kTau * 5.5 * t) / 12.0);
    const double envelope = EnvelopeAt(layer.envelope, t, layer.seconds);
    double sample;
    if (layer.wave == Wave::Noise) {
      const double f = 2.0 * std::sin(std::numbers::pi * std::min(hz, kRate / 6.0) / kRate);
      const double high = NoiseSample(noise) - low - band / layer.q;
      band += f * high;
      low += f * band;
      sample = band;
    } else {
      double modulation = 0.0;
      if (layer.ratio > 0.0) {
        modPhase += hz * layer.ratio / kRate;
        modulation = layer.index * envelope * std::sin(kTau * modPhase);
      }
      phase += hz / kRate;
      sample = WaveSample(layer.wave, phase + modulation / kTau);
    }
    out[static_cast<std::size_t>(first + i)] += layer.volume * envelope * sample;
  }
}

std::vector<float> Render(const Sound& sound) {
  // A looped sound is rendered a little longer and its tail laid over its start, so the loop has no seam.
  const int length = static_cast<int>(sound.seconds * kRate);
  const int overlap = sound.loop ? kRate / 20 : 0;
  std::vector<double> mix(static_cast<std::size_t>(length + overlap), 0.0);
  std::uint32_t noise = 0x2545F491u;
  for (Layer layer : sound.layers) {
    if (sound.loop) layer.seconds += static_cast<double>(overlap) / kRate;
    RenderLayer(layer, mix, noise);
  }
  for (int i = 0; i < overlap; ++i) {
    const double w = static_cast<double>(i) / overlap;
    mix[static_cast<std::size_t>(i)] =
        mix[static_cast<std::size_t>(i)] * w + mix[static_cast<std::size_t>(length + i)] * (1.0 - w);
  }
  mix.resize(static_cast<std::size_t>(length));
  if (sound.echo > 0.0) {
    const std::size_t delay = static_cast<std::size_t>(0.11 * kRate);
    for (std::size_t i = delay; i < mix.size(); ++i) mix[i] += sound.echo * mix[i - delay];
  }
  // A soft limiter, then every clip to the same peak.
  double peak = 1e-9;
  for (double& sample : mix) {
    sample = std::tanh(1.5 * sample);
    peak = std::max(peak, std::abs(sample));
  }
  std::vector<float> samples(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) samples[i] = static_cast<float>(mix[i] * kPeak / peak);
  // 2 ms in and out, so no clip starts or stops with a click (loops run on without).
  if (!sound.loop) {
    const std::size_t edge = std::min<std::size_t>(kRate / 500, samples.size() / 2);
    for (std::size_t i = 0; i < edge; ++i) {
      const float w = static_cast<float>(i) / static_cast<float>(edge);
      samples[i] *= w;
      samples[samples.size() - 1 - i] *= w;
    }
  }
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
  if ((argc == 3 || argc == 4) && std::string(argv[1]) == "--sfx") {
    const std::string palette = argc == 4 ? argv[3] : "1";
    if (palette != "1" && palette != "2") {
      std::fprintf(stderr, "palette must be 1 or 2\n");
      return 2;
    }
    for (const Sound& sound : palette == "1" ? BrightPalette() : WoodenPalette()) {
      if (!WriteOgg(std::string(argv[2]) + "/" + sound.name + ".ogg", Render(sound))) return 1;
    }
    return 0;
  }
  std::fprintf(stderr, "usage: %s OUTPUT.ogg | %s --sfx FOLDER [1|2]\n", argv[0], argv[0]);
  return 2;
}
