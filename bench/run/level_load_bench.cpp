// Budget: a level load, from the end of the previous level to its
// replacement standing with the home panel shown, ≤ 20 ms for levels 1, 11 and
// 50 (an authored level and two procedural ones).
//
// Timed: the frame that ends the old level (its destroy runs at the frame's
// end), the frame of the set-up (level, runner, cameras, home panel) and the
// level's first frame (its track construction). Not timed: the mask's fades,
// which wait on real time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "engine/scene/runtime.h"
#include "game/app/main/start_level_option.h"
#include "game/app/save/save_game_manager.h"
#include "game/app/save/save_location.h"
#include "game/game_types.h"
#include "game/run/levels/level_base.h"
#include "game/run/mode/level_mode.h"

namespace {

constexpr float DT = 1.0f / 60.0f;

void LevelLoad(benchmark::State& state) {
  const int levelNr = static_cast<int>(state.range(0));
  // Info lines (one per level built) would drown the figures; warnings and errors still show.
  auto previous = std::make_shared<engine::LogHandler>();
  *previous = engine::SetLogHandler([previous](engine::LogLevel level, std::string_view message) {
    if (level != engine::LogLevel::Info && *previous) (*previous)(level, message);
  });
  RegisterGameTypes();
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "moneyrun_level_load_bench";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  {
    engine::Runtime runtime;
    engine::Resources& resources = engine::Resources::Of(runtime);
    resources.SetContentRoot(MONEYRUN_CONTENT_DIR);
    resources.InstallSceneSource(runtime);
    SaveLocation::Of(runtime).SetFolder(data);
    engine::Preferences::Of(runtime).SetFolder(data);
    StartLevelOption::Of(runtime).level = levelNr;
    runtime.LoadScene("Main");
    runtime.Frame(DT);
    LevelMode* mode = LevelMode::Current();
    if (!mode) state.SkipWithError("the main scene has no run mode");
    const auto finishLoad = [&] {
      for (int i = 0; i < 1000 && mode->IsLoading(); ++i) runtime.Frame(DT);
    };
    finishLoad();

    for (auto _ : state) {
      if (!mode) break;
      SaveGameManager::Instance()->SetLevel(levelNr);
      const engine::Ref<LevelBase> old(mode->Level());
      mode->StartLevel(LevelType::Normal, false);
      double seconds = 0.0;
      int timedFrames = 0;
      while (timedFrames < 3) {
        const bool oldAlive = static_cast<bool>(old);
        const auto start = std::chrono::steady_clock::now();
        runtime.Frame(DT);
        const auto end = std::chrono::steady_clock::now();
        if (!oldAlive || !old) {
          seconds += std::chrono::duration<double>(end - start).count();
          ++timedFrames;
        }
      }
      state.SetIterationTime(seconds);
      finishLoad();
    }
  }
  engine::SetLogHandler(*previous);
  std::filesystem::remove_all(data);
}
BENCHMARK(LevelLoad)->Arg(1)->Arg(11)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
