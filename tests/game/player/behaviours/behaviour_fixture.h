#pragma once
// The code-built runner of the player tests with a behaviour of type B on it,
// and effects to watch.

#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "engine/tween/tweens.h"
#include "tests/game/player/player_fixture.h"

namespace behaviour_test {

template <class B>
class BehaviourFixture : public player_test::PlayerFixture {
 protected:
  // The behaviour is on the runner's object when the runner wakes, as the runner templates have it.
  BehaviourFixture() : PlayerFixture(Asleep{}) {
    fxUpgrade = &runtime.CreateChild(*runner, "FxUpgrade");
    fxDowngrade = &runtime.CreateChild(*runner, "FxDowngrade");
    behaviour = &runner->AddComponent<B>();
    behaviour->variables = variables;
    behaviour->gameState = gameState;
    behaviour->fxUpgrade = fxUpgrade;
    behaviour->fxDowngrade = fxDowngrade;
    WakeRunner();
  }

  /// Money and pile both at `amount`, the outfit shown for it, no effect showing.
  void Wear(float amount) {
    SetMoney(amount);
    character->SetOutFitByWealth(amount);
    fxUpgrade->SetActive(false);
    fxDowngrade->SetActive(false);
  }

  /// Frames of `seconds` each on both clocks.
  void RunSeconds(float seconds) {
    const int frames = static_cast<int>(seconds / player_test::FRAME + 0.5f);
    runtime.RunFrames(frames, player_test::FRAME);
  }

  int Outfit() const { return character->OutfitIndex(); }
  float Yaw() const { return engine::ToEulerDegrees(character->GetTransform().LocalRotation()).y; }

  B* behaviour = nullptr;
  engine::SceneObject* fxUpgrade = nullptr;
  engine::SceneObject* fxDowngrade = nullptr;
};

}  // namespace behaviour_test
