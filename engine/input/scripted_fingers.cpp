/*
 * Turns chained calls into a queue of frame-stamped finger steps and replays it into Fingers. Tap
 * and Drag are built from Down, Move, Up and Wait; the first three append through Add at cursor_,
 * which Wait advances. Step feeds the steps that are due, erases them and counts the frame.
 */
#include "engine/input/scripted_fingers.h"

#include <algorithm>

#include "engine/input/fingers.h"

namespace engine {

ScriptedFingers::ScriptedFingers(Runtime& runtime) : runtime_(runtime), fingers_(Fingers::Of(runtime)) {
  runtime.AddFrameSystem(FrameStage::Input, *this, STAGE_ORDER);
}

ScriptedFingers::~ScriptedFingers() { runtime_.RemoveFrameSystem(*this); }

void ScriptedFingers::Step(FrameStage /*stage*/) {
  std::size_t fed = 0;
  // Stopping at the first later step relies on frame order, which holds because cursor_ never
  // moves back.
  for (; fed < steps_.size() && steps_[fed].frame <= frame_; ++fed) {
    const ScriptStep& step = steps_[fed];
    switch (step.kind) {
      case Kind::Down:
        fingers_.Press(step.finger, step.position);
        break;
      case Kind::Move:
        fingers_.Move(step.finger, step.position);
        break;
      case Kind::Up:
        fingers_.Release(step.finger, step.position);
        break;
    }
  }
  steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(fed));
  ++frame_;
}

ScriptedFingers& ScriptedFingers::Add(Kind kind, std::int64_t finger, Vec2 position) {
  cursor_ = std::max(cursor_, frame_);
  steps_.push_back({cursor_, kind, finger, position});
  lastPosition_[finger] = position;
  return *this;
}

ScriptedFingers& ScriptedFingers::Down(std::int64_t finger, Vec2 screen) { return Add(Kind::Down, finger, screen); }

ScriptedFingers& ScriptedFingers::Move(std::int64_t finger, Vec2 screen) { return Add(Kind::Move, finger, screen); }

ScriptedFingers& ScriptedFingers::Up(std::int64_t finger) {
  const auto it = lastPosition_.find(finger);
  // A finger with no recorded position lifts at the origin.
  return Add(Kind::Up, finger, it == lastPosition_.end() ? Vec2(0.0f) : it->second);
}

ScriptedFingers& ScriptedFingers::Wait(int frames) {
  // With cursor_ 2 and frame_ 5, Wait(3) gives 8; negative waits count as zero.
  cursor_ = std::max(cursor_, frame_) + std::max(frames, 0);
  return *this;
}

ScriptedFingers& ScriptedFingers::Tap(std::int64_t finger, Vec2 screen) {
  return Down(finger, screen).Wait(1).Up(finger);
}

ScriptedFingers& ScriptedFingers::Drag(std::int64_t finger, Vec2 from, Vec2 to, int frames) {
  Down(finger, from);
  const int steps = std::max(frames, 1);
  for (int i = 1; i <= steps; ++i) {
    // Dragging from x 0 to 10 over 2 frames moves to 5, then exactly 10.
    Wait(1).Move(finger, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  }
  return Wait(1).Up(finger);
}

}  // namespace engine
