/*
 * Gathers the framework's type registrations in one function, adding each type to the engine's
 * shared registry and then handing over to the UI panels' own registration.
 */
#include "game/framework/core/framework_types.h"

#include "engine/scene/reflection.h"
#include "game/framework/actions/execute_action_proxy.h"
#include "game/framework/actions/invoke_event_action.h"
#include "game/framework/ads/rewarded_video_button.h"
#include "game/framework/animator/animator_state_names.h"
#include "game/framework/camera_shake/camera_shake_collection.h"
#include "game/framework/camera_shake/simple_camera_shake_manager.h"
#include "game/framework/collectibles/collectible_manager.h"
#include "game/framework/collectibles/collectible_model.h"
#include "game/framework/core/value_assets.h"
#include "game/framework/follow/follow.h"
#include "game/framework/modes/game_mode_controller.h"
#include "game/framework/ragdoll/ragdoll_controller.h"
#include "game/framework/tutorials/tutorial_manager.h"
#include "game/framework/ui/ui_panel_types.h"
#include "game/framework/utils/min_max.h"

namespace PelkoBase {

// A new framework type that content should name needs its own Add here, along with the include of
// its header.
void RegisterFrameworkTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  // The value assets are separate types, one per held value, so each is added by itself.
  registry.Add<BoolValue>();
  registry.Add<IntValue>();
  registry.Add<FloatValue>();
  registry.Add<StringValue>();
  registry.Add<Vector3Value>();
  registry.Add<MinMax>();
  registry.Add<GameModeController>();
  registry.Add<Follow>();
  registry.Add<CollectibleManager>();
  registry.Add<CollectibleModel>();
  registry.Add<InvokeEventAction>();
  registry.Add<ExecuteActionProxy>();
  registry.Add<SimpleCameraShakeManager>();
  registry.Add<CameraShakeCollection>();
  registry.Add<RagdollController>();
  registry.Add<RewardedVideoButton>();
  // Qualified because it lives outside PelkoBase. Its nested StateData and LayerData get no Add
  // here; LayerData is reached through the layersData field, and StateData through LayerData's
  // states.
  registry.Add<Utils::Extensions::AnimatorStateNames>();
  registry.Add<Tutorials::TutorialManager>();
  RegisterUiPanelTypes();
}

}  // namespace PelkoBase
