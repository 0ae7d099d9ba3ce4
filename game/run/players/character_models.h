#pragma once
// CharacterModels: what the track's pieces may do with a character model (a
// skin's model, whose root carries the runner's Character) without knowing the
// runner's layer: read its bones, dress it in an outfit tier and make it
// celebrate. The runner's layer fills the hooks at start-up; until then (tests
// of the track alone) a model has no bones and the other hooks do nothing.

#include <functional>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"

class CharacterModels final : public engine::RuntimeService {
 public:
  explicit CharacterModels(engine::Runtime&) {}
  static CharacterModels& Of(engine::Runtime& runtime) { return runtime.Service<CharacterModels>(); }

  /// The model's posable bones, in its rig's order; none without a hook.
  std::vector<engine::SceneObject*> Bones(engine::SceneObject& model) const {
    return bones ? bones(model) : std::vector<engine::SceneObject*>{};
  }
  /// Every outfit of the model off, then the one at outfitIndex on.
  void WearOutfit(engine::SceneObject& model, int outfitIndex) const {
    if (wearOutfit) wearOutfit(model, outfitIndex);
  }
  void Celebrate(engine::SceneObject& model) const {
    if (celebrate) celebrate(model);
  }

  std::function<std::vector<engine::SceneObject*>(engine::SceneObject& model)> bones;
  std::function<void(engine::SceneObject& model, int outfitIndex)> wearOutfit;
  std::function<void(engine::SceneObject& model)> celebrate;
};
