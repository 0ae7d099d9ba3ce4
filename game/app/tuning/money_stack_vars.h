/*
 * Holds the money stack tuning and binds it to content names. Validate runs once the asset has
 * loaded and looks at the two curves only; the three templates are not checked.
 */
#pragma once

#include "engine/assets/animation_curve.h"
#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

class TuningCheck;

struct MoneyStackVars {
  static void Describe(engine::TypeBuilder<MoneyStackVars>& t) {
    t.Field<&MoneyStackVars::indexToValue>("indexToValue");
    t.Field<&MoneyStackVars::money>("money");
    t.Field<&MoneyStackVars::fxMoneyPickup>("fxMoneyPickup");
    t.Field<&MoneyStackVars::fxMoneyLoose>("fxMoneyLoose");
    t.Field<&MoneyStackVars::diffToStackSpeed>("diffToStackSpeed");
  }
  // A curve without keys is reported but stays empty, as there is no default curve to put in its
  // place.
  void Validate(TuningCheck& check);

  engine::AnimationCurve indexToValue;     // money of the bill at each pile index
  engine::Ref<engine::SceneObject> money;  // one carried bill
  engine::Ref<engine::SceneObject> fxMoneyPickup;
  engine::Ref<engine::SceneObject> fxMoneyLoose;
  engine::AnimationCurve diffToStackSpeed;
};
