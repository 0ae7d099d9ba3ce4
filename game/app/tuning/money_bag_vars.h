/*
 * Groups the money bag tuning, one curve and two templates, and binds each to its content name; it
 * has no Validate, so the load-time checks pass over it.
 */
#pragma once

#include "engine/assets/animation_curve.h"
#include "engine/core/ref.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

struct MoneyBagVars {
  static void Describe(engine::TypeBuilder<MoneyBagVars>& t) {
    t.Field<&MoneyBagVars::rollMove>("rollMove");
    t.Field<&MoneyBagVars::moneyFab>("moneyFab");
    t.Field<&MoneyBagVars::fxBagHide>("fxBagHide");
  }

  engine::AnimationCurve rollMove;            // kept for the authoring tools
  engine::Ref<engine::SceneObject> moneyFab;  // the bills a bag drops
  engine::Ref<engine::SceneObject> fxBagHide;
};
