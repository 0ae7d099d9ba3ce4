// Budget: the windowed run at a phone's full 1080 x 1920, every effect on, in a
// dressed level (3) with the bot playing, holds at least 60 frames per second
// on this machine's software renderer through the adaptive render scale.
//
// One pass, unpaced (no frame-rate limit, no vertical sync), so the figures
// show the headroom rather than the pace:
//   FixedScale/<s>: the frame time at render scale s, the scale held still,
//     split by leaving a part out: the scene (camera off) and the UI (canvases
//     off); what stays is the game's update and the present.
//   Adaptive: the scale measuring as in a level: the scale it settles on and
//     the frame rate at it, then, with the level hidden (the load gone) and the
//     scale put at its minimum, the scale it returns to.
// Every frame ends with a glFinish, so the software rasteriser's work lands in
// the frame that queued it.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/app/bot_driver.h"
#include "engine/app/command_line.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/input/fingers.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "game/app/main/start_level_option.h"
#include "game/app/save/save_location.h"
#include "game/game_types.h"
#include "game/player/autoplay/autoplay_setup.h"
#include "game/presentation/rendering/adaptive_render_scale.h"
#include "game/run/levels/level_base.h"
#include "game/run/mode/level_mode.h"

namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
constexpr int LEVEL = 3;
constexpr int FIXED_FRAMES = 90;

using Clock = std::chrono::steady_clock;

class PhoneRun {
 public:
  explicit PhoneRun(const std::filesystem::path& data) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    window = engine::Window::Create({WIDTH, HEIGHT, "adaptive_scale_bench", false, false, true});
    RegisterGameTypes();
    engine::Resources& resources = engine::Resources::Of(runtime);
    resources.SetContentRoot(MONEYRUN_CONTENT_DIR);
    resources.InstallSceneSource(runtime);
    SaveLocation::Of(runtime).SetFolder(data);
    engine::Preferences::Of(runtime).SetFolder(data);
    StartLevelOption::Of(runtime).level = LEVEL;
    engine::app::BotDriver::Of(runtime).SetBot(MakeAutoplayBot(runtime, engine::app::Options{}));
    runtime.LoadScene("Main");
    if (!window || !engine::RenderSystem::Of(runtime).AttachWindow(window.get())) return;
    engine::Fingers::Of(runtime).SetScreenSize(window->DrawableSize());
    engine::Fingers::Of(runtime).SetDpi(engine::Fingers::FALLBACK_DPI);
    ready = true;
  }
  ~PhoneRun() {
    if (ready) engine::RenderSystem::Of(runtime).AttachWindow(nullptr);
  }

  /// One frame as the window's loop runs it, unpaced; its wall time in milliseconds.
  double Frame() {
    const Clock::time_point start = Clock::now();
    runtime.Frame(std::max(1.0 / 240.0, std::chrono::duration<double>(start - last).count()));
    engine::RenderSettings::Of(runtime).targetFrameRate = 0;
    window->Swap();
    glFinish();
    last = Clock::now();
    return std::chrono::duration<double, std::milli>(last - start).count();
  }
  /// The median of `frames` frames' wall times (the machine is shared: a mean takes in every stall).
  double MedianFrame(int frames) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) times.push_back(Frame());
    std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
    return times[frames / 2];
  }
  void RunSeconds(double seconds) {
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end) Frame();
  }

  void ShowScene(bool shown) {
    if (!camera) camera = engine::Ref<engine::Camera>(engine::Camera::Active(runtime));
    if (camera) camera->SetEnabled(shown);
  }
  void ShowUi(bool shown) {
    for (engine::Canvas* canvas : runtime.FindAll<engine::Canvas>(true)) canvas->SetEnabled(shown);
  }

  engine::Runtime runtime;
  std::unique_ptr<engine::Window> window;
  engine::Ref<engine::Camera> camera;
  bool ready = false;
  Clock::time_point last = Clock::now();
};

std::filesystem::path DataFolder() {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "moneyrun_adaptive_scale_bench";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  return data;
}

void QuietInfoLines() {
  // Info lines (a level built, every haptic of a development build) would drown the figures.
  // Installed once: a second handler would pass its lines to the first, the first to itself.
  static const bool installed = [] {
    static engine::LogHandler previous;
    previous = engine::SetLogHandler([](engine::LogLevel level, std::string_view message) {
      if (level != engine::LogLevel::Info && previous) previous(level, message);
    });
    return true;
  }();
  (void)installed;
}

void FixedScale(benchmark::State& state) {
  QuietInfoLines();
  const float scale = static_cast<float>(state.range(0)) / 1000.0f;
  PhoneRun run(DataFolder());
  if (!run.ready) {
    state.SkipWithError("no window");
    return;
  }
  run.RunSeconds(3.0);  // the home panel, the first touch, the run under way
  AdaptiveRenderScale* adaptive = AdaptiveRenderScale::Instance();
  if (adaptive) adaptive->PauseAdaptive();
  engine::RenderSettings::Of(run.runtime).CurrentPipeline()->renderScale = scale;
  double all = 0.0, noScene = 0.0, noUi = 0.0;
  engine::RenderStats stats;
  for (auto _ : state) {
    all = run.MedianFrame(FIXED_FRAMES);
    stats = engine::RenderSystem::Of(run.runtime).Stats();
    run.ShowScene(false);
    noScene = run.MedianFrame(FIXED_FRAMES);
    run.ShowScene(true);
    run.ShowUi(false);
    noUi = run.MedianFrame(FIXED_FRAMES);
    run.ShowUi(true);
    state.SetIterationTime(all / 1000.0);
  }
  state.counters["fps"] = 1000.0 / all;
  state.counters["frame_ms"] = all;
  state.counters["scene_ms"] = all - noScene;
  state.counters["ui_ms"] = all - noUi;
  state.counters["update_and_present_ms"] = all - (all - noScene) - (all - noUi);
  state.counters["renderer_cpu_ms"] = stats.cpuMilliseconds;
  state.counters["gather_ms"] = stats.gatherMilliseconds;
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
  state.counters["frame_copies"] = stats.frameCopies;
}
BENCHMARK(FixedScale)->Arg(1000)->Arg(750)->Arg(500)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void Adaptive(benchmark::State& state) {
  QuietInfoLines();
  PhoneRun run(DataFolder());
  if (!run.ready) {
    state.SkipWithError("no window");
    return;
  }
  run.RunSeconds(3.0);
  AdaptiveRenderScale* adaptive = AdaptiveRenderScale::Instance();
  if (!adaptive || !adaptive->IsRunning()) {
    state.SkipWithError("the level set-up did not start the render scale");
    return;
  }
  engine::RenderSettings& settings = engine::RenderSettings::Of(run.runtime);
  double settledFrame = 0.0;
  float settledScale = 0.0f;
  float unloadedScale = 0.0f;
  for (auto _ : state) {
    run.RunSeconds(8.0);  // eight intervals: the scale settles
    settledScale = settings.RenderScale();
    settledFrame = run.MedianFrame(120);
    state.SetIterationTime(settledFrame / 1000.0);
    // The load goes: the level is hidden, the sky and the UI stay. The scale starts from its minimum
    // here, so the return shows whatever it had settled on.
    adaptive->UpdateRenderScale(0);
    if (LevelMode* mode = LevelMode::Current(); mode && mode->Level()) mode->Level()->Owner().SetActive(false);
    run.RunSeconds(4.0);
    unloadedScale = settings.RenderScale();
  }
  state.counters["settled_scale"] = settledScale;
  state.counters["settled_fps"] = 1000.0 / settledFrame;
  state.counters["scale_without_load"] = unloadedScale;
  state.counters["quality_level"] = settings.QualityLevel();
}
BENCHMARK(Adaptive)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
