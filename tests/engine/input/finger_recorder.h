#pragma once
// Writes every finger event it hears as "<phase><index>@x,y" for sequence checks.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/finger.h"
#include "engine/input/fingers.h"
#include "engine/input/scripted_fingers.h"
#include "engine/scene/runtime.h"

namespace input_test {

struct FingerRecorder : engine::Object {
  std::vector<std::string> lines;

  void OnDown(const engine::Finger& f) { Write("down", f); }
  void OnUpdate(const engine::Finger& f) { Write("update", f); }
  void OnUp(const engine::Finger& f) { Write("up", f); }

  void Listen(engine::Event<const engine::Finger&>& down, engine::Event<const engine::Finger&>& update,
              engine::Event<const engine::Finger&>& up) {
    using L = engine::Listener<const engine::Finger&>;
    down.AddListener(L::Bind(this, &FingerRecorder::OnDown));
    update.AddListener(L::Bind(this, &FingerRecorder::OnUpdate));
    up.AddListener(L::Bind(this, &FingerRecorder::OnUp));
  }
  /// The lines written since the last call.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

 private:
  void Write(const char* phase, const engine::Finger& f) {
    lines.push_back(fmt::format("{}{}@{},{}", phase, f.index, f.screenPosition.x, f.screenPosition.y));
  }
};

/// A runtime whose fingers are scripted and recorded frame by frame.
struct FingerTest : testing::Test {
  engine::Runtime runtime;
  engine::Fingers& fingers = engine::Fingers::Of(runtime);
  engine::ScriptedFingers& script = engine::ScriptedFingers::Of(runtime);
  FingerRecorder recorder;

  void SetUp() override { recorder.Listen(fingers.onFingerDown, fingers.onFingerUpdate, fingers.onFingerUp); }
  /// Runs one frame and returns the events it raised.
  std::vector<std::string> Frame() {
    runtime.Frame(1.0 / 60.0);
    return recorder.Take();
  }
};

}  // namespace input_test
