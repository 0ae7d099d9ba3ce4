#pragma once
// ScriptedFingers: a finger source for headless runs and tests. Steps are
// queued at a cursor measured in frames and fed to Fingers at the Input stage
// of their frame, just before Fingers applies them.
//
//   ScriptedFingers::Of(runtime).Tap(1, {540, 960});   // down next frame, up the frame after
//   runtime.RunFrames(2);
//
// The cursor starts at the next Input stage; Wait moves it on. Steps queued
// after the cursor has fallen behind the frames already run go to the next frame.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/runtime.h"

namespace engine {

class Fingers;

class ScriptedFingers final : public RuntimeService, public FrameSystem {
 public:
  static constexpr int STAGE_ORDER = -100;  // before Fingers

  explicit ScriptedFingers(Runtime& runtime);
  ~ScriptedFingers() override;
  static ScriptedFingers& Of(Runtime& runtime) { return runtime.Service<ScriptedFingers>(); }

  void Step(FrameStage stage) override;

  ScriptedFingers& Down(std::int64_t finger, Vec2 screen);
  ScriptedFingers& Move(std::int64_t finger, Vec2 screen);
  /// Lifts the finger where it was last put.
  ScriptedFingers& Up(std::int64_t finger);
  /// Later steps happen this many frames later.
  ScriptedFingers& Wait(int frames = 1);
  /// Down now, up one frame later.
  ScriptedFingers& Tap(std::int64_t finger, Vec2 screen);
  /// Down at from, then one move per frame for `frames` frames ending at to, then up the frame after.
  ScriptedFingers& Drag(std::int64_t finger, Vec2 from, Vec2 to, int frames);

  /// True when every queued step has been fed.
  bool Done() const { return steps_.empty(); }
  void Clear() { steps_.clear(); }

 private:
  enum class Kind { Down, Move, Up };
  struct ScriptStep {
    std::int64_t frame;
    Kind kind;
    std::int64_t finger;
    Vec2 position;
  };

  ScriptedFingers& Add(Kind kind, std::int64_t finger, Vec2 position);

  Runtime& runtime_;
  Fingers& fingers_;
  std::vector<ScriptStep> steps_;
  std::unordered_map<std::int64_t, Vec2> lastPosition_;
  std::int64_t frame_ = 0;   // Input stages run so far
  std::int64_t cursor_ = 0;  // frame of the next queued step
};

}  // namespace engine
