#pragma once
// IslandJump: the ramp that throws the runner over the water onto the island.
// The jump covers the track up to the end marker: its local z.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

class IslandJump : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<IslandJump>& t) { t.Field<&IslandJump::end>("end"); }

  /// The runner took off. Here: nothing.
  virtual void Activate() {}
  /// The end marker's local z; 0 without a marker.
  float JumpDistance() const;

  engine::Ref<engine::SceneObject> end;
};
