#pragma once
// SegmentListener: a per-segment set-up hook on the segment's own object,
// called by Segment::Init.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/framework/utils/seeded_random.h"
#include "game/run/worlds/world_data.h"

class Segment;

class SegmentListener : public engine::Component {
 public:
  /// The segment on the same object (looked up on first use), or nullptr.
  ::Segment* Segment();

  /// world and random may be none, as Segment::Init was given them.
  virtual void OnInit(const WorldData* world, PelkoBase::SeededRandom* random) = 0;

 protected:
  SegmentListener() = default;

 private:
  engine::Ref<::Segment> segment_;
};
