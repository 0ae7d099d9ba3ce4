/*
 * Turns crossings of named spline triggers into one on-island value in the runner's tuning, and
 * hands the world to the island platforms. Awake binds the two crossing handlers, which both end
 * in SetPlayerOnIsland; OnInit works independently of them.
 */
#include "game/run/segments/segment_island.h"

#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/run/segments/segment.h"
#include "game/track/island/island_platform.h"

void SegmentIsland::Describe(engine::TypeBuilder<SegmentIsland>& t) { t.Field<&SegmentIsland::variables>("variables"); }

void SegmentIsland::Awake() {
  ::Segment* segment = Segment();
  engine::SplineComputer* spline = segment ? segment->Spline() : nullptr;
  if (!spline || spline->TriggerGroups().empty()) return;
  using CrossListener = engine::Listener<engine::SplineTracer&>;
  // Taken by reference, so that the listener lands on the spline's own trigger and not on a copy.
  for (engine::SplineTrigger& trigger : spline->TriggerGroups().front().triggers) {
    const std::string_view name = trigger.name;
    // A prefix match lets several triggers share a role, such as "OnIsland 2". "NotOnIsland" does
    // not begin with "OnIsland", so the two tests can't both match.
    if (name.starts_with(ON_ISLAND_PREFIX)) {
      trigger.onCross.AddListener(CrossListener::Bind(this, &SegmentIsland::OnOnIslandCross));
    } else if (name.starts_with(NOT_ON_ISLAND_PREFIX)) {
      trigger.onCross.AddListener(CrossListener::Bind(this, &SegmentIsland::OnNotOnIslandCross));
    }
  }
}

void SegmentIsland::OnInit(const WorldData* world, PelkoBase::SeededRandom*) {
  if (!world) return;
  std::vector<IslandPlatform*> platforms;
  Owner().GetComponentsInChildren(platforms);
  for (IslandPlatform* platform : platforms) platform->Init(*world);
}

void SegmentIsland::OnOnIslandCross(engine::SplineTracer& user) { SetPlayerOnIsland(user, true); }

void SegmentIsland::OnNotOnIslandCross(engine::SplineTracer& user) { SetPlayerOnIsland(user, false); }

void SegmentIsland::SetPlayerOnIsland(const engine::SplineTracer& user, bool onIsland) {
  // Other tracers can cross the same triggers; without the tag test they would change the runner's
  // state.
  if (!user.Owner().HasTag(PLAYER_TAG)) return;
  engine::Log::Info("{}", onIsland ? "Player on island" : "Player not on island");
  if (!variables || !variables->player.isPlayerOnIsland) {
    engine::Log::Error("Island segment \"{}\" has no runner tuning value isPlayerOnIsland to set", Owner().Name());
    return;
  }
  variables->player.isPlayerOnIsland->SetAndInvoke(onIsland);
}
