#pragma once
// SdkAction: base of the actions that scene buttons trigger. An action is a
// component; Trigger runs it at once, TriggerAsync as a step routine owned by
// the action. root, origin and target are the objects of the trigger site
// (any may be none); extraData carries what the site adds.

#include <any>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"

namespace PelkoBase {

using ActionExtraData = std::vector<std::any>;

class SdkAction : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SdkAction>& t) { t.Field<&SdkAction::logTriggers>("logTriggers"); }

  virtual void Trigger(engine::Ref<engine::SceneObject> root, engine::Ref<engine::SceneObject> origin,
                       engine::Ref<engine::SceneObject> target, ActionExtraData extraData) = 0;
  virtual engine::Routine TriggerAsync(engine::Ref<engine::SceneObject> root, engine::Ref<engine::SceneObject> origin,
                                       engine::Ref<engine::SceneObject> target, ActionExtraData extraData) = 0;
  /// The actions this one runs as part of itself, in order; empty when it has none.
  virtual std::vector<SdkAction*> NestedActions() const = 0;

  /// Logs each trigger (as "[Action] <type> on "<object>" from "<origin>"") when set.
  bool logTriggers = false;

 protected:
  /// The logging hook actions call when they run.
  void LogTrigger(const engine::Ref<engine::SceneObject>& origin) const;
};

}  // namespace PelkoBase
