#pragma once
// JumpPad: throws the runner into a hop over `jumpDistance` units of track.

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"

class JumpPad : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<JumpPad>& t) {
    t.Field<&JumpPad::jumpDistance>("jumpDistance").Range(0, 1000);
  }

  /// The runner took off from the pad. Here: nothing.
  virtual void Activate() {}
  float JumpDistance() const { return jumpDistance; }

  float jumpDistance = 6.0f;
};
