#pragma once
// ExecuteActionProxy: a button target that triggers the action on its own
// object, with itself as the origin.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/framework/actions/sdk_action.h"

namespace PelkoBase {

class ExecuteActionProxy final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<ExecuteActionProxy>& t) {
    t.Field<&ExecuteActionProxy::root>("root");
    t.Field<&ExecuteActionProxy::target>("target");
    t.Method<&ExecuteActionProxy::Execute>("Execute");
  }

  /// Takes the action on this object.
  void Awake() override;
  /// Triggers the action with root, this object as origin, target and no extra data.
  /// Logged as an error when the object carries no action.
  void Execute();

  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::SceneObject> target;

 private:
  engine::Ref<SdkAction> _action;
};

}  // namespace PelkoBase
