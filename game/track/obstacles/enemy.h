#pragma once
// Enemy: a track character that takes the runner's money on contact. The
// runner calls Triggered with the direction the enemy should turn to face it.

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class Enemy : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Enemy>& /*t*/) {}

  /// Here: the enemy's object turns to look along wantedLookDir (a zero
  /// direction leaves it as it is).
  virtual void Triggered(engine::Vec3 wantedLookDir);
};
