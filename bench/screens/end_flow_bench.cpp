// Budget: the end-of-level panel costs ≤ 0.3 ms of UI CPU a frame with every
// counter and the leaderboard animating, on a 540 x 960 phone screen.
//
// Timed: whole frames of a runtime that holds only the shipped panel under its
// canvas (tweens, animators, layout and paint: all of it is the panel's).
// Counting: the earnings, the cash, the net worth and the player's row count
// over 64-bit amounts, so every counter writes a new text each frame. Steady:
// the same panel with the counters standing still, which must lay out and
// bake nothing again: its frame is the floor the counting frame adds to.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/input/fingers.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/save/save_location.h"
#include "game/game_types.h"
#include "game/screens/end_flow/game_done_panel.h"

namespace {

constexpr double DT = 1.0 / 60.0;
constexpr std::int64_t START = 4'000'000'000'000LL;  // far above 2^31: the exact 64-bit path
constexpr float LONG_COUNT = 3600.0f;                // counts that outlast the benchmark

struct EndFlowScreen {
  engine::Runtime runtime;
  GameDonePanel* panel = nullptr;

  EndFlowScreen() {
    RegisterGameTypes();
    engine::Resources& resources = engine::Resources::Of(runtime);
    resources.SetContentRoot(MONEYRUN_CONTENT_DIR);
    engine::Fingers::Of(runtime).SetScreenSize({540, 960});
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "moneyrun_end_flow_bench";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    SaveLocation::Of(runtime).SetFolder(data);
    runtime.CreateObject("Save").AddComponent<SaveGameManager>();
    engine::SceneObject& canvas = runtime.CreateObject("UI");
    canvas.AddComponent<engine::Canvas>();
    const engine::Ref<GameDonePanel> shipped = resources.LoadTemplate<GameDonePanel>("UI/Panels/GameDonePanel");
    if (!shipped) return;
    panel = &runtime.Instantiate(*shipped, {.parent = &canvas});
    panel->Show();
    for (engine::Component* shown :
         {static_cast<engine::Component*>(panel->cash.Get()), static_cast<engine::Component*>(panel->netWorth.Get()),
          static_cast<engine::Component*>(panel->leaderboard.Get())})
      shown->Owner().SetActive(true);
    panel->complete->SetActive(true);
    panel->income->SetValue(START);
    panel->cash->SetValue(START);
    panel->netWorth->SetValue(START);
    panel->leaderboard->Init();
    panel->leaderboard->Popout();
    runtime.Frame(DT);  // fonts baked, layouts cached
  }

  void StartCounting() {
    panel->income->CountDown(LONG_COUNT);
    panel->cash->AnimateValue(2 * START, LONG_COUNT, true);
    panel->netWorth->CountUp(LONG_COUNT, 2 * START);
    panel->leaderboard->humanPlayers.front()->CountTo(2 * START, 5, LONG_COUNT);
    panel->leaderboard->Roll();
  }
};

void BM_EndFlowFrameCounting(benchmark::State& state) {
  EndFlowScreen screen;
  if (!screen.panel) {
    state.SkipWithError("the panel template does not load");
    return;
  }
  screen.StartCounting();
  for (auto _ : state) screen.runtime.Frame(DT);
}
BENCHMARK(BM_EndFlowFrameCounting)->Unit(benchmark::kMicrosecond);

void BM_EndFlowFrameSteady(benchmark::State& state) {
  EndFlowScreen screen;
  if (!screen.panel) {
    state.SkipWithError("the panel template does not load");
    return;
  }
  for (auto _ : state) screen.runtime.Frame(DT);
}
BENCHMARK(BM_EndFlowFrameSteady)->Unit(benchmark::kMicrosecond);

}  // namespace
