#pragma once
// PlayerOutfit: the runner's character model, a component on the runner's
// object. It installs the current skin's model (the saved game's
// GetCurrentCharacterTemplate: the gallery's selection in PlayerVars.maleSkins
// or femaleSkins, by the saved gender; while the gallery is open, the selection
// in the list it shows) under the turn hat in place of the old one, dressed in
// the outfit for the wealth it is handed and carrying its colours; a swap
// during play picks the animation up where the old model was. With no skin, a
// Character already under the runner serves.
//
// It installs nothing until the runner hands it its parts (Player::Awake).

#include <memory>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/scene/scene_object.h"
#include "game/framework/animator/animator_snapshot.h"

class Character;
class CharacterSkin;
class Variables;

class PlayerOutfit final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PlayerOutfit>& /*t*/) {}

  /// Where the model goes and the tuning naming the skins, handed over by the runner.
  struct Parts {
    engine::Ref<engine::SceneObject> turnHat;
    std::shared_ptr<Variables> variables;
  };
  void Attach(Parts parts);

  /// Installs the current skin's model dressed for `wealth`; returns whether a
  /// new one was installed. With `synchronize`, the new model's animation
  /// continues the old one's from the next frame. While the gallery is open, a
  /// model already made from the current skin stays and only refreshes its hat.
  bool Install(bool synchronize, float wealth);
  /// The installed model, or none.
  ::Character* Model() const { return model.Get(); }

 private:
  std::shared_ptr<CharacterSkin> CurrentSkin() const;
  engine::Routine Synchronize(Utils::Extensions::AnimatorSnapshot snapshot, bool fromNextFrame);

  Parts parts;
  engine::Ref<::Character> model;
};
