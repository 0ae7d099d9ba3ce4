#pragma once
// DebugLines: the runtime's list of developer lines for the current frame.
// Code adds lines at any point of a frame; the renderer may draw them in
// development builds; the list is emptied at the end of every frame, so a line
// shows for exactly one frame.

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/runtime.h"

namespace engine {

struct DebugLine {
  Vec3 from{0.0f};
  Vec3 to{0.0f};
  Color color{1.0f};
};

class DebugLines final : public RuntimeService, public FrameSystem {
 public:
  explicit DebugLines(Runtime& runtime);
  ~DebugLines() override;

  static DebugLines& Of(Runtime& runtime) { return runtime.Service<DebugLines>(); }

  void Add(Vec3 from, Vec3 to, Color color);
  /// The lines added since the last end of frame, in the order added.
  const std::vector<DebugLine>& Lines() const { return lines_; }

  void Step(FrameStage stage) override;

 private:
  Runtime& runtime_;
  std::vector<DebugLine> lines_;
};

}  // namespace engine
