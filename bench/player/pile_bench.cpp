// The money pile's frame: the authored pile with 40 (a run's usual height), 200
// and 600 (the cap) bills swaying under a sideways move every frame.
//   - PileFrame: headless, the frame's CPU cost of the pile;
//   - PileFrameDrawn: the same frame drawn offscreen (SDL_VIDEODRIVER=offscreen
//     unless set), the GPU's work (llvmpipe here) waited for outside the timed part.
// Budget: neither gets slower than the pile that merged its bills into meshes.
//
// Pass --screenshot=PATH to write one drawn frame of the 40-bill pile at 540x960.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/bench_program.h"
#include "bench/player/quiet_log.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/scene/runtime.h"
#include "game/game_types.h"
#include "game/player/pile/money_pile.h"

namespace {

constexpr double DT = 1.0 / 60.0;

/// The authored pile under a camera and a light, holding `bills` bills.
struct PileScene {
  engine::Runtime runtime;
  MoneyPile* pile = nullptr;

  explicit PileScene(int bills) {
    engine::Resources& resources = engine::Resources::Of(runtime);
    resources.SetContentRoot(MONEYRUN_CONTENT_DIR);
    engine::SceneObject& eye = runtime.CreateObject("Camera");
    eye.GetTransform().SetPosition({1.5f, 2.5f, -4.0f});
    eye.GetTransform().LookAt({0.0f, 1.3f, 0.0f});
    eye.AddComponent<engine::Camera>();
    runtime.CreateObject("Sun").AddComponent<engine::Light>();
    const engine::Ref<engine::SceneObject> original = resources.LoadTemplate("Pile/MoneyPile");
    if (!original) return;
    pile = runtime.Instantiate(*original).GetComponent<MoneyPile>();
    if (!pile) return;
    // The wealth of exactly `bills` bills: the worths of the first ones, the last worth past the curve.
    const std::vector<float>& worths = pile->BillWorths();
    float wealth = 0.0f;
    for (int i = 0; i < bills; ++i) wealth += worths[std::min<std::size_t>(i, worths.size() - 1)];
    pile->SetMoney(wealth);
    runtime.RunFrames(60, DT);  // the bursts play out, every pool settles
  }

  void Frame(int frame) {
    pile->SetLastPlayerMove(frame % 60 < 30 ? 0.05f : -0.05f);
    runtime.RunFrames(1, DT);
  }
};

void PileFrame(benchmark::State& state) {
  QuietLog quiet;
  RegisterGameTypes();
  PileScene scene(static_cast<int>(state.range(0)));
  if (!scene.pile) {
    state.SkipWithError("no pile template");
    return;
  }
  int frame = 0;
  for (auto _ : state) scene.Frame(frame++);
  state.counters["bills"] = scene.pile->Count();
}
BENCHMARK(PileFrame)->Arg(40)->Arg(200)->Arg(600)->Unit(benchmark::kMicrosecond);

void PileFrameDrawn(benchmark::State& state) {
  QuietLog quiet;
  RegisterGameTypes();
  engine::Window* window = BenchWindow("pile bench");
  if (!window) {
    state.SkipWithError("no OpenGL 3.3 context");
    return;
  }
  PileScene scene(static_cast<int>(state.range(0)));
  if (!scene.pile) {
    state.SkipWithError("no pile template");
    return;
  }
  engine::RenderSystem& render = engine::RenderSystem::Of(scene.runtime);
  render.AttachWindow(window);
  int frame = 0;
  for (int warm = 0; warm < 3; ++warm) {
    scene.Frame(frame++);
    glFinish();
  }
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    scene.Frame(frame++);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
  }
  const engine::RenderStats stats = render.Stats();
  state.counters["bills"] = scene.pile->Count();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["uploads"] = stats.uploads;
  render.AttachWindow(nullptr);
}
BENCHMARK(PileFrameDrawn)->Arg(40)->Arg(200)->Arg(600)->UseManualTime()->Unit(benchmark::kMicrosecond);

bool WritePileScreenshot(const std::string& path) {
  QuietLog quiet;
  RegisterGameTypes();
  engine::Window* window = BenchWindow("pile bench");
  if (!window) return false;
  PileScene scene(40);
  if (!scene.pile) return false;
  engine::RenderSystem& render = engine::RenderSystem::Of(scene.runtime);
  render.AttachWindow(window);
  for (int frame = 0; frame < 20; ++frame) scene.Frame(frame);  // bent by the move
  const bool saved = render.SaveScreenshot(path);
  render.AttachWindow(nullptr);
  return saved;
}

}  // namespace

int main(int argc, char** argv) { return BenchMain(argc, argv, WritePileScreenshot); }
