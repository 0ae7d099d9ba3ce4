// Budgets of a game played by the autoplay bot:
//   - headless: >= 20,000 simulated frames per second of wall time on one core and 0 allocations in
//     a frame of steady play (AutoplayLevel: frames_per_second; allocs_median_frame and
//     frames_without_alloc over the 600 frames after the timed ones; allocs_per_frame is the
//     average over the timed frames, the loading of the levels the bot reaches included);
//   - 0 allocations per frame in the runner and its pile once running (RunnerAndPile: allocs_per_frame;
//     the runner template on a long empty track, so that only the runner, its pile and the systems they
//     drive allocate);
//   - drawn offscreen (SDL_VIDEODRIVER=offscreen unless set), from the run camera and from a camera
//     that sees every object of the level: <= 150 draw calls and <= 1 ms of renderer CPU a frame
//     (LevelDrawn, LevelDrawnAllInView: draw_calls, renderer_cpu_ms, of it gather_ms for the scene walk
//     and sort; the software driver runs its vertex work inside the draw calls, so renderer_cpu_ms
//     holds that too; frame_ms is the whole frame with the driver's work waited for, frame_copies the
//     whole-image copies);
//   - a 10-level run peaks at <= 150 MB and does not grow from level to level (TenLevels: peak_mb,
//     growth_mb from the end of level 2 to the end of level 10).
// Allocations are counted by the operator new of bench/allocation_count.cpp.
//
// Pass --screenshot=PATH to write one drawn frame of the first level from the run camera.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/bench_program.h"
#include "bench/player/quiet_log.h"
#include "engine/app/bot_driver.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/scene/runtime.h"
#include "engine/splines/spline_computer.h"
#include "game/app/main/start_level_option.h"
#include "game/app/save/save_location.h"
#include "game/game_types.h"
#include "game/player/autoplay/autoplay_bot.h"
#include "game/player/pile/money_pile.h"
#include "game/player/player.h"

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
  long long counted = 0;
  double seconds = 0.0;
  std::vector<long long> perFrame;
  perFrame.reserve(static_cast<std::size_t>(FRAMES) * 64);
  for (auto _ : state) {
    const long long before = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    runtime.RunFrames(FRAMES, DT);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    counted += AllocationCount() - before;
    frames += FRAMES;
  }
  state.counters["frames_per_second"] = seconds > 0.0 ? static_cast<double>(frames) / seconds : 0.0;
  // Levels are built while the bot plays on: their loading allocates, steady play must not.
  for (int frame = 0; frame < FRAMES; ++frame) {
    const long long before = AllocationCount();
    runtime.RunFrames(1, DT);
    perFrame.push_back(AllocationCount() - before);
  }
  const auto zero = std::count(perFrame.begin(), perFrame.end(), 0LL);
  std::nth_element(perFrame.begin(), perFrame.begin() + FRAMES / 2, perFrame.end());
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(counted) / static_cast<double>(frames) : 0.0;
  state.counters["allocs_median_frame"] = static_cast<double>(perFrame[FRAMES / 2]);
  state.counters["frames_without_alloc"] = static_cast<double>(zero) / FRAMES;
}
BENCHMARK(AutoplayLevel)->Unit(benchmark::kMillisecond)->Iterations(20);

/// A camera above the level's middle that sees every drawn object, outranking the run camera.
void LookAtEverything(engine::Runtime& runtime) {
  engine::Vec3 low(1e9f), high(-1e9f);
  for (const engine::MeshRenderer* renderer : runtime.FindAll<engine::MeshRenderer>()) {
    const engine::Vec3 at = renderer->GetTransform().Position();
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  if (low.x > high.x) return;
  const engine::Vec3 middle = (low + high) * 0.5f;
  const float reach = glm::length(high - low) * 0.5f + 10.0f;
  engine::SceneObject& eye = runtime.CreateObject("Everything");
  eye.GetTransform().SetPosition(middle + engine::Vec3(0.0f, reach * 1.2f, -0.001f));
  eye.GetTransform().LookAt(middle);
  engine::Camera& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 100.0f;
  camera.farClip = reach * 4.0f;
  camera.depth = 1000.0f;
}

void DrawnLevel(benchmark::State& state, bool everything) {
  QuietLog quiet;
  RegisterGameTypes();
  engine::Window* window = BenchWindow("autoplay bench");
  if (!window) {
    state.SkipWithError("no OpenGL 3.3 context");
    return;
  }
  engine::Runtime runtime;
  StartGame(runtime, FreshFolder("moneyrun_autoplay_bench_drawn"), {});
  engine::RenderSystem& render = engine::RenderSystem::Of(runtime);
  render.AttachWindow(window);
  runtime.RunFrames(300, DT);
  if (everything) LookAtEverything(runtime);
  for (int warm = 0; warm < 3; ++warm) {
    runtime.RunFrames(1, DT);
    glFinish();
  }
  double rendererMs = 0.0;
  double gatherMs = 0.0;
  double seconds = 0.0;
  engine::RenderStats last;
  int frames = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    runtime.RunFrames(1, DT);
    glFinish();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(took);
    seconds += took;
    last = render.Stats();
    rendererMs += last.cpuMilliseconds;
    gatherMs += last.gatherMilliseconds;
    ++frames;
  }
  state.counters["draw_calls"] = last.drawCalls;
  state.counters["instances"] = last.instances;
  state.counters["triangles"] = last.triangles;
  state.counters["frame_copies"] = last.frameCopies;
  state.counters["renderer_cpu_ms"] = frames ? rendererMs / frames : 0.0;
  state.counters["gather_ms"] = frames ? gatherMs / frames : 0.0;
  state.counters["frame_ms"] = frames ? seconds * 1000.0 / frames : 0.0;
  render.AttachWindow(nullptr);
}

void LevelDrawn(benchmark::State& state) { DrawnLevel(state, false); }
BENCHMARK(LevelDrawn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

void LevelDrawnAllInView(benchmark::State& state) { DrawnLevel(state, true); }
BENCHMARK(LevelDrawnAllInView)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

bool WriteLevelScreenshot(const std::string& path) {
  QuietLog quiet;
  RegisterGameTypes();
  engine::Window* window = BenchWindow("autoplay bench");
  if (!window) return false;
  engine::Runtime runtime;
  StartGame(runtime, FreshFolder("moneyrun_autoplay_bench_shot"), {});
  engine::RenderSystem& render = engine::RenderSystem::Of(runtime);
  render.AttachWindow(window);
  runtime.RunFrames(420, DT);
  const bool saved = render.SaveScreenshot(path);
  render.AttachWindow(nullptr);
  return saved;
}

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
    const long long before = AllocationCount();
    runtime.RunFrames(FRAMES, DT);
    counted += AllocationCount() - before;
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

int main(int argc, char** argv) { return BenchMain(argc, argv, WriteLevelScreenshot); }
