#pragma once
// Runs frames of a runtime until something that happens on another thread
// (an HTTP answer) has been delivered, sleeping a little between frames.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/scene/runtime.h"

namespace test_support {

/// True once done() holds after a frame; false when realSeconds pass first.
inline bool RunFramesUntil(engine::Runtime& runtime, const std::function<bool()>& done, double realSeconds = 15.0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (std::chrono::steady_clock::now() < deadline) {
    runtime.Frame(1.0 / 60.0);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

}  // namespace test_support
