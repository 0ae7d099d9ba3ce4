#pragma once
// BoardChoiceValue: the value label riding on the tip of a choice board's bar,
// with a pump animation (its own object, off until started).

#include "engine/core/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

class BoardChoiceValue final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<BoardChoiceValue>& t);

  /// Shows value rounded half to even as a plain integer (no sign, no percent).
  void SetValue(float value);
  /// Switches the pump animation's object on.
  void StartAnimation();

  engine::Ref<engine::TextMesh> text;
  engine::Ref<engine::SceneObject> pumpAnimation;
};
