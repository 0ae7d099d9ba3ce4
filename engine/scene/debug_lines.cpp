/*
 * Gathers lines in call order and empties the list in the end-of-frame step; clear() keeps the
 * vector's capacity for later frames.
 */
#include "engine/scene/debug_lines.h"

namespace engine {

DebugLines::DebugLines(Runtime& runtime) : runtime_(runtime) { runtime.AddFrameSystem(FrameStage::EndOfFrame, *this); }

DebugLines::~DebugLines() { runtime_.RemoveFrameSystem(*this); }

void DebugLines::Add(Vec3 from, Vec3 to, Color color) { lines_.push_back({from, to, color}); }

void DebugLines::Step(FrameStage stage) {
  if (stage == FrameStage::EndOfFrame) lines_.clear();
}

}  // namespace engine
