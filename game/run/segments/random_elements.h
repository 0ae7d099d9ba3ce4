#pragma once
// RandomElements: holds alternative decoration groups (its direct children);
// one of them is shown.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/framework/utils/seeded_random.h"

class RandomElements final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RandomElements>& t);

  /// With a generator: one child drawn (random->Next(0, child count)) stays
  /// active, the others are switched off, and the drawn one is mirrored when
  /// `mirror` is set. Without (nullptr): Init(mirror).
  void Init(PelkoBase::SeededRandom* random, bool mirror);
  /// The authored choice: when `mirror` is set, Mirror() once per active child,
  /// so two active children mirror every active child twice.
  void Init(bool mirror);
  /// Only while this object's own active flag is on: the contents of every
  /// child whose own flag is on are mirrored (local x negated, local Euler (x, y, z) made (x, -y, z)).
  void Mirror();
};
