#pragma once
// GenderButton: switches the runner between the two characters on the home
// screen. Its animator's bool "female" shows the current one; a click changes
// the saved character, raises genderChanged (the runner swaps its model) and
// reports "Character:Change:<Male|Female>".

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/ui/button.h"
#include "game/framework/core/value_assets.h"

class GenderButton final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<GenderButton>& t);

  void Awake() override;
  void OnEnable() override { UpdateGenderVisual(); }

  void OnClick();

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Button> button;
  std::shared_ptr<PelkoBase::BoolValue> genderChanged;

 private:
  void UpdateGenderVisual();
};
