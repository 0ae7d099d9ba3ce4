#pragma once
// What the benchmark programs that draw share: an offscreen window the size of
// a phone screen, and a main that either runs the benchmarks or, given
// --screenshot=PATH, writes one frame to PATH instead.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/render/window.h"

/// The program's window, made on first use (titled by that call) and kept to the end.
inline engine::Window* BenchWindow(const char* title) {
  static std::unique_ptr<engine::Window> window = [title] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return engine::Window::Create({540, 960, title, false, false, true});
  }();
  return window.get();
}

inline int BenchMain(int argc, char** argv, bool (*writeScreenshot)(const std::string& path)) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--screenshot=", 13) == 0) return writeScreenshot(argv[i] + 13) ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
