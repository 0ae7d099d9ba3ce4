#pragma once
// LevelRandom: the procedural level. At creation it assembles its own chain of
// segments from the level generator (start, plain, world and investment
// segments, then the goal), each built as designed or mirrored so that the
// track's heading stays within maxAngle of the start heading, and deals stock
// pairs to its gates. Every choice draws from the level generator's seeded
// generator except the plain pair order and the surviving chest key, which use
// the global random. On its first frame it runs the shared construction and
// keeps a single chest key.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/run/levels/level_base.h"

class SegmentInvest;

class LevelRandom final : public LevelBase {
 public:
  enum class SegmentType { Normal = 0, Invest = 1, World = 2 };
  enum class Layout { Design = 0, Mirror = 1 };

  static void Describe(engine::TypeBuilder<LevelRandom>& t);

  /// The assembly.
  void Awake() override;
  void Init() override;

  /// Instantiates the segment template under the level and builds it as
  /// designed or mirrored; returns the heading after it. A template without a
  /// Segment is logged and leaves the heading unchanged.
  engine::Quat CreateSegment(const engine::SceneObject& segmentTemplate, engine::Quat heading);
  /// Deals the catalogue's plain pairs (and, on choice levels, one choice pair)
  /// to the investment segments in order.
  void SetStocks(const std::vector<SegmentInvest*>& investSegments);

  /// The slot types of a level of `slotCount` slots with `investCount`
  /// investment slots and `worldCount` world slots wished, drawn from `random`.
  static std::vector<SegmentType> DrawSlots(int slotCount, int investCount, int worldCount,
                                            PelkoBase::SeededRandom& random);

  float maxAngle = 45.0f;

 private:
  void Assemble(PelkoBase::SeededRandom& random);
  engine::Ref<engine::SceneObject> WorldSegment(const WorldData* world, PelkoBase::SeededRandom& random) const;
  engine::Ref<engine::SceneObject> CollectSegment(const std::vector<std::string>& names,
                                                  PelkoBase::SeededRandom& random) const;
  void KeepOneKey();
};
