#pragma once
// Level: an authored level. At creation it applies the shorter-level cuts, the
// mirrored segments and, on choice levels, deals one choice pair to one of its
// investment segments; on its first frame it applies the door switch and the
// four-step goal before the shared construction.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "game/run/levels/level_base.h"

class Segment;

class Level : public LevelBase {
 public:
  static void Describe(engine::TypeBuilder<Level>& t);

  /// The creation phase.
  void Awake() override;
  void Init() override;

  /// Authored levels do not react to the runner's segment: does nothing.
  void UpdateActiveSegments(Segment* current);

  std::vector<engine::Ref<Segment>> mirroredSegments;
  std::vector<engine::Ref<Segment>> shorterSegmentsToDisable;

 private:
  void DealChoiceGate();
  void SwapInFourStepsGoal();
};
