#pragma once
// Goal: the finish-line trigger. When the runner passes it, the trigger
// switches off, the confetti comes on and the enter sound plays.

#include <memory>

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

class AudioSfx;

class Goal final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Goal>& t);

  /// Switches the confetti off.
  void Awake() override;
  /// The runner passed the finish line.
  void OnPassed();

  engine::Ref<engine::Collider> trigger;
  engine::Ref<engine::SceneObject> confettiHat;
  std::shared_ptr<AudioSfx> enterSfx;
};
