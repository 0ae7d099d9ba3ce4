#pragma once
// IslandJump: the ramp that throws the runner over the water onto the island.
// The jump covers the track up to the end marker: its authored local z, not
// the jumpDistance field.

#include "engine/scene/reflection.h"
#include "game/track/obstacles/track_jump.h"

class IslandJump final : public TrackJump {
 public:
  static void Describe(engine::TypeBuilder<IslandJump>& t) { t.Base<TrackJump>(); }

  /// The runner took off: its sound.
  void Activate() {
    if (triggerSfx) triggerSfx->Play();
  }
  /// The end marker's local z; jumpDistance, where the marker would be put,
  /// when there is no marker.
  float JumpDistance() const;
};
