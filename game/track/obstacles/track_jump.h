#pragma once
// TrackJump: what the jump pad and the island jump share: an end marker where
// the jump lands, a sound, and the authored jump distance. The marker only
// shows where a jump lands while the content is authored (the generator puts
// it there); in the game it is switched off at creation.

#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/presentation/audio_sfx.h"

class TrackJump : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TrackJump>& t) {
    t.Field<&TrackJump::jumpEndMarker>("jumpEndMarker");
    t.Field<&TrackJump::triggerSfx>("triggerSfx");
    t.Field<&TrackJump::jumpDistance>("jumpDistance").Range(0, 1000);
  }

  void Awake() override {
    if (jumpEndMarker) jumpEndMarker->SetActive(false);
  }

  engine::Ref<engine::SceneObject> jumpEndMarker;
  std::shared_ptr<AudioSfx> triggerSfx;
  float jumpDistance = 6.0f;

 protected:
  TrackJump() = default;
};
