// Spline budgets: evaluate at most 50 ns; a travel over 100 units at most 2 us.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/splines/spline_computer.h"

namespace {

using engine::SplineComputer;
using engine::SplinePoint;
using engine::Vec3;

// A winding track piece like the game's: `points` Bezier points, 10 units apart.
SplineComputer& MakeTrack(engine::Runtime& runtime, int points) {
  std::vector<SplinePoint> track;
  for (int i = 0; i < points; ++i) {
    // The sideways offset swings between -4 and 4 while the height cycles through 0, 0.5 and 1.
    // Point 4, for example, has height 0.5 and z 40. Opposite handles of equal length keep the
    // direction continuous through each point.
    const float x = 4.0f * std::sin(static_cast<float>(i) * 0.7f);
    const Vec3 handle{0, 0, 3.5f};
    track.push_back({.position = {x, 0.5f * static_cast<float>(i % 3), 10.0f * static_cast<float>(i)},
                     .tangentIn = -handle,
                     .tangentOut = handle});
  }
  SplineComputer& spline = runtime.CreateObject("track").AddComponent<SplineComputer>();
  spline.SetPoints(std::move(track));
  // Moves the object off the origin, so that its transform is not the identity while the spline is
  // measured.
  spline.GetTransform().SetPosition({5, 0, 5});
  return spline;
}

// Percents spread over the spline in an order the branch predictor cannot learn.
std::vector<double> ScatteredPercents() {
  std::vector<double> percents(1024);
  // Keeps the fractional part of each multiple: 0, 0.618, 0.236, 0.854 and so on. The results are
  // at least 0 and below 1.
  for (std::size_t i = 0; i < percents.size(); ++i) percents[i] = std::fmod(static_cast<double>(i) * 0.618034, 1.0);
  return percents;
}

void BM_SplineEvaluate(benchmark::State& state) {
  engine::Runtime runtime;
  SplineComputer& spline = MakeTrack(runtime, static_cast<int>(state.range(0)));
  const std::vector<double> percents = ScatteredPercents();
  std::size_t i = 0;
  for (auto _ : state) {
    // The mask wraps the index from 1023 back to 0. It works because the list holds 1024 entries,
    // a power of two, so the two numbers must change together.
    benchmark::DoNotOptimize(spline.Evaluate(percents[i++ & 1023]));
  }
}
BENCHMARK(BM_SplineEvaluate)->Arg(10)->Arg(100);

void BM_SplineTravel100(benchmark::State& state) {
  engine::Runtime runtime;
  SplineComputer& spline = MakeTrack(runtime, 40);  // about 400 units
  const std::vector<double> percents = ScatteredPercents();
  std::size_t i = 0;
  for (auto _ : state) {
    // Scaling by 0.7 starts every travel in the first 70 percent. The 40 points span 39 gaps of 10
    // units, so about 117 of 390 remain ahead, enough for the full 100 units without reaching the
    // end.
    benchmark::DoNotOptimize(spline.Travel(percents[i++ & 1023] * 0.7, 100.0f));
  }
}
BENCHMARK(BM_SplineTravel100);

void BM_SplineRebuild(benchmark::State& state) {
  engine::Runtime runtime;
  SplineComputer& spline = MakeTrack(runtime, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The points are the same on every pass, so each iteration repeats the rebuild on identical
    // input.
    spline.RebuildImmediate();
  }
}
BENCHMARK(BM_SplineRebuild)->Arg(10)->Arg(100);

}  // namespace
