/*
 * Seats a motionless copy of the player's character on the bike. Boarding picks the pose and skin,
 * creates the model, switches off whatever could move it, and only then copies the pose and
 * dresses it. Arrival destroys the copy again, and the pose objects serve purely as sources of
 * transforms, staying hidden throughout.
 */
#include "game/track/goal/win_vehicle_super_bike.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"
#include "game/app/save/save_game_manager.h"
#include "game/meta/items/character_skin.h"
#include "game/run/players/character_models.h"

void WinVehicleSuperBike::Describe(engine::TypeBuilder<WinVehicleSuperBike>& t) {
  t.Base<WinVehicleBase>();
  t.Field<&WinVehicleSuperBike::female>("female");
  t.Field<&WinVehicleSuperBike::male>("male");
  t.Field<&WinVehicleSuperBike::femaleBones>("femaleBones");
  t.Field<&WinVehicleSuperBike::maleBones>("maleBones");
  t.Field<&WinVehicleSuperBike::variables>("variables");
}

void WinVehicleSuperBike::Start() { SetPosesActive(false); }

void WinVehicleSuperBike::SetPosesActive(bool active) {
  if (female) female->SetActive(active);
  if (male) male->SetActive(active);
}

void WinVehicleSuperBike::Activate(int outfitIndex) {
  // Without this a repeated activation would leave two riders on the bike.
  if (skin) GetRuntime().Destroy(*skin);
  skin = nullptr;
  const SaveGameManager* save = SaveGameManager::Instance();
  // Index 1 selects the female pose, skin and bones together. A missing save manager means male,
  // which matches the male fallback skin below.
  const bool isFemale = save && save->GetCurrentCharacterIndex() == 1;
  const engine::SceneObject* pose = (isFemale ? female : male).Get();
  const std::shared_ptr<CharacterSkin> characterSkin =
      save        ? (isFemale ? save->GetCurrentFemaleTemplate() : save->GetCurrentMaleTemplate())
      : variables ? SkinAt(variables->player.maleSkins, 0)
                  : nullptr;
  if (!pose || !characterSkin || !characterSkin->SkinModel()) {
    engine::Log::Error("Superbike \"{}\" has no {} pose or skin to seat its rider", Owner().Name(),
                       isFemale ? "female" : "male");
    return;
  }
  // Created under the pose's own parent, so the copy moves with it and the local scale copied
  // later means the same on both.
  engine::SceneObject& rider =
      GetRuntime().Instantiate(*characterSkin->SkinModel(), {.parent = pose->Parent(), .worldPose = false});
  skin = &rider;
  // A still copy: no animation, no contacts, no falling.
  std::vector<engine::Animator*> animators;
  rider.GetComponentsInChildren(animators, true);
  // A running animator would overwrite the bones that PoseRider sets.
  for (engine::Animator* riderAnimator : animators) riderAnimator->SetEnabled(false);
  std::vector<engine::Collider*> colliders;
  rider.GetComponentsInChildren(colliders, true);
  for (engine::Collider* collider : colliders) collider->SetEnabled(false);
  std::vector<engine::Rigidbody*> bodies;
  rider.GetComponentsInChildren(bodies, true);
  // Kinematic bodies are not moved by gravity or forces, so the limbs hold their pose.
  for (engine::Rigidbody* body : bodies) body->SetKinematic(true);
  PoseRider(rider, *pose, isFemale ? femaleBones : maleBones);
  CharacterModels::Of(GetRuntime()).WearOutfit(rider, outfitIndex);
}

void WinVehicleSuperBike::PoseRider(engine::SceneObject& rider, const engine::SceneObject& pose,
                                    const std::vector<engine::Ref<engine::SceneObject>>& poseBones) const {
  const auto copyPose = [](engine::Transform& to, const engine::Transform& from) {
    to.SetPose(from.Position(), from.Rotation());
    to.SetLocalScale(from.LocalScale());
  };
  // The root goes first: the bones are set in world space, and moving the root afterwards would
  // drag them off their pose.
  copyPose(rider.GetTransform(), pose.GetTransform());
  // The two character rigs differ: only the bones both lists have are copied.
  const std::vector<engine::SceneObject*> riderBones = CharacterModels::Of(GetRuntime()).Bones(rider);
  const std::size_t shared = std::min(riderBones.size(), poseBones.size());
  for (std::size_t i = 0; i < shared; ++i) {
    // Bones are paired by index, so the pose list must follow the order that Bones returns. With
    // 20 rider bones and 18 pose bones, the last 2 rider bones are not set; an empty entry is
    // skipped without shifting the rest.
    if (riderBones[i] && poseBones[i]) copyPose(riderBones[i]->GetTransform(), poseBones[i]->GetTransform());
  }
}

void WinVehicleSuperBike::ReachedIsland() {
  SetPosesActive(false);
  // The driver has already placed its own celebrating character by now, so the seated copy would
  // be a duplicate.
  if (skin) GetRuntime().Destroy(*skin);
  skin = nullptr;
  if (animator) animator->SetTrigger("end");
}
