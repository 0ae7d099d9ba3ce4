#pragma once
// TaxGate: a barrier that takes a share of the runner's money. `tax` is a
// percentage, negative for a loss (-20 takes a fifth). Its two trigger
// colliders are children of the gate object: TaxGateTrigger hides the
// visuals as the runner reaches them, TaxTrigger takes the tax.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

class TaxGate : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TaxGate>& t) {
    t.Field<&TaxGate::visuals>("visuals");
    t.Field<&TaxGate::tax>("tax").Range(-100, 0);
  }

  /// Switches the visuals off.
  virtual void Hide() {
    if (visuals) visuals->SetActive(false);
  }
  float Tax() const { return tax; }

  engine::Ref<engine::SceneObject> visuals;
  float tax = -20.0f;
};
