// Budgets of the audio kit: 0 allocations per play of a named sound once the
// kit is warm (its voice slots and pitched clips made), with random pitch and
// with a sequence of clips, and for a name that has no item (PlayAndStop:
// allocs_per_play); a play and its stop <= 2 µs.
// Allocations are counted by the operator new of bench/allocation_count.cpp.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/allocation_count.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/runtime.h"

namespace {

std::shared_ptr<engine::AudioClip> ShippedClip(const char* name) {
  return engine::AudioClip::FromFile(std::string(MONEYRUN_CONTENT_DIR) + "/Resources/Audio/Sfx/Clips/" + name + ".ogg");
}

// Arg: 0 one clip, 1 one clip at a random pitch, 2 a sequence of three clips looped, 3 no such item.
void PlayAndStop(benchmark::State& state) {
  engine::Runtime runtime;
  engine::AudioOutput::Of(runtime).silent = true;
  engine::Audio& audio = engine::Audio::Of(runtime);
  engine::AudioCategory& sfx = audio.NewCategory("sfx");
  sfx.AddItem({.name = "bill_pickup_with_a_long_name", .subItems = {{.clip = ShippedClip("bill_pickup")}}});
  sfx.AddItem({.name = "pickup_pitched", .subItems = {{.clip = ShippedClip("pickup"), .randomPitch = 0.1f}}});
  sfx.AddItem(
      {.name = "slide_sequence",
       .loopMode = engine::AudioLoopMode::LoopSequence,
       .subItems = {
           {.clip = ShippedClip("crash_slide")}, {.clip = ShippedClip("crash")}, {.clip = ShippedClip("jump")}}});
  const char* names[] = {"bill_pickup_with_a_long_name", "pickup_pitched", "slide_sequence", "no_such_sound"};
  const char* name = names[state.range(0)];
  // Warm: every voice slot used, every pitch step of the range decoded.
  for (int i = 0; i < 2000; ++i) {
    const engine::AudioHandle handle = audio.Play(name);
    if (i % engine::VoicePool::kChannels == 0) runtime.Frame(1.0 / 60.0);
    audio.Stop(handle);
  }
  const long long before = AllocationCount();
  long long plays = 0;
  for (auto _ : state) {
    const engine::AudioHandle handle = audio.Play(name);
    benchmark::DoNotOptimize(handle);
    audio.Stop(handle);
    ++plays;
  }
  state.counters["allocs_per_play"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(plays);
}
BENCHMARK(PlayAndStop)->DenseRange(0, 3)->Unit(benchmark::kNanosecond);

}  // namespace
