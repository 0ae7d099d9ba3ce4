#pragma once
// The multiplier games built in code on a runtime with a saved game (for the
// level just played) and an ads facade whose rewarded video the test readies
// and finishes.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/screens/end_flow/multipliers/bonus_multiply_value.h"
#include "game/screens/end_flow/multipliers/game_done_extra_multiplier.h"
#include "tests/game/screens/screen_scene.h"

namespace multipliers_test {

using screens_test::FRAME;

class MultiplierScene : public screens_test::ScreenScene {
 protected:
  engine::Ref<engine::Text> MakeLabel(const std::string& name, const std::string& value, engine::SceneObject& parent) {
    engine::Text& label = Object(name, &parent).AddComponent<engine::Text>();
    label.text = value;
    return engine::Ref<engine::Text>(&label);
  }

  /// An animator whose controller has the trigger "tick" and one state without a clip.
  engine::Animator& MakeTickingAnimator(engine::SceneObject& object) {
    return screens_test::AddOneStateAnimator(object, "tick", engine::AnimatorParameterType::Trigger);
  }

  /// The wheel's labels, clockwise from the top, on a circle of radius WHEEL_RADIUS.
  static constexpr float WHEEL_RADIUS = 100.0f;
  const std::vector<std::string> wheelLabels = {"x2", "x3", "x5", "x2", "x10", "x3", "x4", "x2"};

  /// The three games and the no-thanks button in a block, wired, then activated.
  GameDoneExtraMultiplier& MakeBlock() {
    engine::SceneObject& root = Object("Extra Multiplier");
    root.SetActive(false);
    GameDoneExtraMultiplier& block = root.AddComponent<GameDoneExtraMultiplier>();

    engine::SceneObject& basicObject = Object("Basic", &root);
    GameDoneMultiplyBasic& basic = basicObject.AddComponent<GameDoneMultiplyBasic>();
    basic.claimBtn = MakeButton("Claim", basicObject);

    engine::SceneObject& tapObject = Object("Tap Time", &root);
    tapAnimator = &tapObject.AddComponent<engine::Animator>();
    GameDoneMultiplyTapTime& tapTime = tapObject.AddComponent<GameDoneMultiplyTapTime>();
    tapTime.claimBtn = MakeButton("Claim", tapObject);
    for (int factor : {2, 3, 4}) {
      engine::SceneObject& zone = Object("Zone x" + std::to_string(factor), &tapObject);
      zone.AddComponent<BonusMultiplyValue>().value = factor;
      zones.push_back(&zone);
    }

    block.basic = engine::Ref<GameDoneMultiplyBasic>(&basic);
    block.tapTime = engine::Ref<GameDoneMultiplyTapTime>(&tapTime);
    block.wheel = engine::Ref<GameDoneMultiplyWheel>(&MakeWheel(root));
    block.noThanksBtn = MakeButton("No Thanks", root);
    block.buttons = {basic.claimBtn, tapTime.claimBtn, block.wheel->spinBtn};
    root.SetActive(true);
    return block;
  }

  /// The wheel game: the wheel with its label row, the needle above it and the spin button.
  GameDoneMultiplyWheel& MakeWheel(engine::SceneObject& parent) {
    engine::SceneObject& game = Object("Wheel Game", &parent);
    const bool wasActive = game.ActiveSelf();
    game.SetActive(false);
    GameDoneMultiplyWheel& wheel = game.AddComponent<GameDoneMultiplyWheel>();
    engine::SceneObject& disc = Object("Wheel", &game);
    engine::SceneObject& row = Object("Labels", &disc);
    for (std::size_t i = 0; i < wheelLabels.size(); ++i) {
      const float angle = glm::radians(45.0f * static_cast<float>(i));
      engine::SceneObject& label = MakeLabel("Label " + wheelLabels[i], wheelLabels[i], row)->Owner();
      label.GetTransform().SetLocalPosition({std::sin(angle) * WHEEL_RADIUS, std::cos(angle) * WHEEL_RADIUS, 0.0f});
    }
    engine::SceneObject& needle = Object("Needle", &game);
    needle.GetTransform().SetLocalPosition({0.0f, WHEEL_RADIUS + 20.0f, 0.0f});
    wheel.wheel = engine::Ref<engine::SceneObject>(&disc);
    wheel.needle = engine::Ref<engine::Animator>(&MakeTickingAnimator(needle));
    wheel.spinBtn = MakeButton("Spin", game);
    game.SetActive(wasActive);
    return wheel;
  }

  engine::Animator* tapAnimator = nullptr;
  std::vector<engine::SceneObject*> zones;
};

}  // namespace multipliers_test
