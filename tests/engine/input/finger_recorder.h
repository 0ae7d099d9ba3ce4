#pragma once
// Writes every finger event it hears as "<phase><index>@x,y" for sequence checks.

#include <string>
#include <vector>

#include <utility>

#include <fmt/format.h>

#include "engine/core/event.h"
#include "engine/input/finger.h"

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

}  // namespace input_test
