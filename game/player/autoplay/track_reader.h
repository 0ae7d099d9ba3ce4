#pragma once
// TrackReader: what the autoplay bot sees of the track ahead of the runner.
// It walks the runner's spline forward in steps and asks the physics world
// which trigger colliders lie across the track at each step; each collider is
// scored by its physics layer (money to take, obstacles, enemies, red floors
// and walls to avoid) into sideways slots. A stock gate ahead is reported with
// its investment segment, so the bot can pick a door.
//
// Reading allocates nothing: the query buffers live in the reader.

#include <array>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class Collider;
class PhysicsWorld;
class SplineComputer;
}  // namespace engine

class SegmentInvest;

struct TrackAhead {
  static constexpr int SLOTS = 9;

  /// Sideways offsets of the slots, evenly from -maxX to maxX.
  std::array<float, SLOTS> offset{};
  /// How good it is to run through each slot: positive for money, negative for harm.
  std::array<float, SLOTS> score{};
  /// The nearest stock gate ahead, or nullptr; valid for this frame.
  SegmentInvest* gate = nullptr;
  float gateDistance = 0.0f;  // straight ahead of the runner
};

class TrackReader {
 public:
  static constexpr float LOOKAHEAD = 14.0f;  // world units along the spline
  static constexpr float STEP = 1.75f;
  static constexpr float RUNNER_RADIUS = 0.4f;
  static constexpr int MAX_COLLIDERS = 32;
  static constexpr int MAX_SEEN = 96;

  /// The layers the reader looks at.
  static engine::LayerMask ReadMask();
  /// What running through a collider of the layer is worth; 0 for layers the reader ignores.
  static float LayerValue(int layer);

  /// Reads the track ahead of `percent` on `spline` for a runner whose
  /// sideways range is [-maxX, maxX]. Nothing is seen without a spline.
  TrackAhead Read(engine::PhysicsWorld& physics, const engine::SplineComputer* spline, double percent, float maxX);

 private:
  bool MarkSeen(const engine::Collider* collider, int& seenCount);
  static void Score(TrackAhead& ahead, float lateral, float halfWidth, float value);

  std::array<engine::Collider*, MAX_COLLIDERS> hits_{};
  std::array<const engine::Collider*, MAX_SEEN> seen_{};
};
