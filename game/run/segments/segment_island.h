#pragma once
// SegmentIsland: the island segment's set-up. Spline triggers of the first
// trigger group named "OnIsland..." and "NotOnIsland..." tell the runner's
// tuning whether the runner is on the island; the island platforms under the
// segment take the world's island material.
// A missing tuning or on-island value is logged when a crossing needs it.

#include <memory>

#include "engine/scene/reflection.h"
#include "engine/splines/spline_tracer.h"
#include "game/app/tuning/variables.h"
#include "game/run/segments/segment_listener.h"

class SegmentIsland final : public SegmentListener {
 public:
  static constexpr const char* ON_ISLAND_PREFIX = "OnIsland";
  static constexpr const char* NOT_ON_ISLAND_PREFIX = "NotOnIsland";
  static constexpr const char* PLAYER_TAG = "Player";

  static void Describe(engine::TypeBuilder<SegmentIsland>& t);

  /// Listens to the island triggers of the segment's spline.
  void Awake() override;
  /// Init(*world) of every IslandPlatform under it (none without a world).
  void OnInit(const WorldData* world, PelkoBase::SeededRandom* random) override;

  /// For a tracer on an object tagged "Player": PlayerVars.isPlayerOnIsland set to true (notified).
  void OnOnIslandCross(engine::SplineTracer& user);
  /// For a tracer on an object tagged "Player": PlayerVars.isPlayerOnIsland set to false (notified).
  void OnNotOnIslandCross(engine::SplineTracer& user);

  std::shared_ptr<Variables> variables;  // holds the runner tuning's on-island value

 private:
  void SetPlayerOnIsland(const engine::SplineTracer& user, bool onIsland);
};
