// Budgets of a headless game played by the autoplay bot:
//   - ≥ 2,000 simulated frames per second of wall time on one core (AutoplayLevel: frames_per_second);
//   - 0 allocations per frame in the runner and its pile once running (RunnerAndPile: allocs_per_frame;
//     the runner template on a long empty track, so that only the runner, its pile and the systems they
//     drive allocate);
//   - a 10-level run peaks at ≤ 150 MB and does not grow from level to level (TenLevels: peak_mb,
//     growth_mb from the end of level 2 to the end of level 10).
// Allocations are counted by the global operator new replaced below.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "bench/player/quiet_log.h"
#include "engine/app/bot_driver.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/scene/runtime.h"
#include "engine/splines/spline_computer.h"
#include "game/app/main/start_level_option.h"
#include "game/app/save/save_location.h"
#include "game/game_types.h"
#include "game/player/autoplay/autoplay_bot.h"
#include "game/player/pile/money_pile.h"
#include "game/player/player.h"

namespace {

std::atomic<long long> allocations{0};

// Out of line, so that the compiler does not pair the frees below with the news of callers it inlines.
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

constexpr double DT = 1.0 / 60.0;

/// A kB figure of /proc/self/status ("VmRSS", "VmHWM"); 0 where there is none.
double StatusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) / 1024.0;
  }
  return 0.0;
}

std::filesystem::path FreshFolder(const char* name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

/// The main scene of the shipped content, its first level loading, the bot installed.
AutoplayBot& StartGame(engine::Runtime& runtime, const std::filesystem::path& data, AutoplaySettings settings) {
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot(MONEYRUN_CONTENT_DIR);
  resources.InstallSceneSource(runtime);
  SaveLocation::Of(runtime).SetFolder(data);
  engine::Preferences::Of(runtime).SetFolder(data);
  auto bot = std::make_unique<AutoplayBot>(std::move(settings));
  AutoplayBot& installed = *bot;
  engine::app::BotDriver::Of(runtime).SetBot(std::move(bot));
  runtime.LoadScene("Main");
  return installed;
}

void AutoplayLevel(benchmark::State& state) {
  QuietLog quiet;
  RegisterGameTypes();
  engine::Runtime runtime;
  StartGame(runtime, FreshFolder("moneyrun_autoplay_bench"), {});
  runtime.RunFrames(300, DT);  // boot, the first level and the bot's first touch
  constexpr int FRAMES = 600;
  long long frames = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    runtime.RunFrames(FRAMES, DT);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames += FRAMES;
  }
  state.counters["frames_per_second"] = seconds > 0.0 ? static_cast<double>(frames) / seconds : 0.0;
}
BENCHMARK(AutoplayLevel)->Unit(benchmark::kMillisecond)->Iterations(20);

void RunnerAndPile(benchmark::State& state) {
  QuietLog quiet;
  RegisterGameTypes();
  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
  resources.SetContentRoot(MONEYRUN_CONTENT_DIR);
  engine::SplineComputer& track = runtime.CreateObject("Track").AddComponent<engine::SplineComputer>();
  track.SetType(engine::SplineType::Linear);
  track.SetPoints({{.position = {0, 0, 0}}, {.position = {0, 0, 100000}}});
  const engine::Ref<engine::SceneObject> runnerTemplate = resources.LoadTemplate("Player/Player");
  if (!runnerTemplate) {
    state.SkipWithError("no runner template");
    return;
  }
  engine::SceneObject& runner = runtime.Instantiate(*runnerTemplate);
  Player* player = runner.GetComponent<Player>();
  player->Init(&track);
  // A pile of some height, so that it sways and follows the runner.
  if (player->earnings) player->earnings->Set(40.0f);
  if (MoneyPile* pile = player->moneyPile.Get()) pile->SetMoney(40.0f);
  AutoplaySettings settings;
  settings.waypoints = {{0.0f, 0.0f}, {50.0f, 1.5f}, {100.0f, -1.5f}, {150.0f, 0.0f}};
  engine::app::BotDriver::Of(runtime).SetBot(std::make_unique<AutoplayBot>(settings));
  runtime.RunFrames(600, DT);  // start, settle every pool

  constexpr int FRAMES = 600;
  long long counted = 0;
  long long frames = 0;
  for (auto _ : state) {
    const long long before = allocations.load();
    runtime.RunFrames(FRAMES, DT);
    counted += allocations.load() - before;
    frames += FRAMES;
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(counted) / static_cast<double>(frames) : 0.0;
  state.counters["ingame"] = player->gameState && player->gameState->Value() == GameState::Ingame ? 1 : 0;
}
BENCHMARK(RunnerAndPile)->Unit(benchmark::kMillisecond)->Iterations(10);

void TenLevels(benchmark::State& state) {
  QuietLog quiet;
  RegisterGameTypes();
  for (auto _ : state) {
    engine::Runtime runtime;
    AutoplaySettings settings;
    settings.levels = 10;
    AutoplayBot& bot = StartGame(runtime, FreshFolder("moneyrun_autoplay_bench_levels"), settings);
    double afterSecond = 0.0;
    for (long long frame = 0; frame < 400000 && !bot.Done(); ++frame) {
      runtime.Frame(DT);
      // A record opens when its level's runner appears: the third one opens as level 2 has ended.
      if (afterSecond == 0.0 && bot.Records().size() == 3) afterSecond = StatusMegabytes("VmRSS");
    }
    const double afterLast = StatusMegabytes("VmRSS");
    state.counters["levels"] = static_cast<double>(bot.Records().size());
    state.counters["peak_mb"] = StatusMegabytes("VmHWM");
    state.counters["growth_mb"] = afterLast - afterSecond;
  }
}
BENCHMARK(TenLevels)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
