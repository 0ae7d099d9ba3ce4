#include "game/player/character/character_model_hooks.h"

#include "engine/physics/rigidbody.h"
#include "game/player/character/character.h"
#include "game/run/players/character_models.h"

namespace {
// The joints under the hips, depth first: the objects that carry the ragdoll's bodies.
void CollectJoints(engine::SceneObject& object, std::vector<engine::SceneObject*>& out) {
  if (object.GetComponent<engine::Rigidbody>()) out.push_back(&object);
  for (const auto& child : object.Children()) CollectJoints(*child, out);
}
}  // namespace

void ProvideCharacterModels(engine::Runtime& runtime) {
  CharacterModels& models = CharacterModels::Of(runtime);
  // A model's bones are its authored list; without one, its joints from the hips down.
  models.bones = [](engine::SceneObject& model) {
    std::vector<engine::SceneObject*> bones;
    const Character* character = model.GetComponent<Character>();
    if (!character) return bones;
    for (const engine::Ref<engine::SceneObject>& bone : character->Bones()) bones.push_back(bone.Get());
    if (bones.empty() && character->Hips()) CollectJoints(*character->Hips(), bones);
    return bones;
  };
  models.wearOutfit = [](engine::SceneObject& model, int outfitIndex) {
    if (Character* character = model.GetComponent<Character>()) character->SetOutFit(outfitIndex);
  };
  models.celebrate = [](engine::SceneObject& model) {
    if (Character* character = model.GetComponent<Character>()) character->CelebrateWin();
  };
}
