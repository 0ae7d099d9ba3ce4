#pragma once
// ScreenScene: a started save with hand-answered ads, and the few builders the
// screen tests put their small scenes together with.

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "tests/game/app/save/save_fixture.h"
#include "tests/game/hand_answered_ads.h"
#include "tests/game/track/pickups/pickup_fixture.h"

namespace screens_test {

inline constexpr float FRAME = 1.0f / 60.0f;

/// Adds an animator whose controller has one parameter and one state without a clip.
inline engine::Animator& AddOneStateAnimator(engine::SceneObject& object, const std::string& parameter,
                                             engine::AnimatorParameterType type) {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimatorParameter added;
  added.name = parameter;
  added.type = type;
  controller->parameters.push_back(added);
  engine::AnimatorLayer layer;
  layer.name = "Base";
  engine::AnimatorState idle;
  idle.name = "Idle";
  layer.states.push_back(idle);
  controller->layers.push_back(layer);
  engine::Animator& animator = object.AddComponent<engine::Animator>();
  animator.SetController(controller);
  return animator;
}

class ScreenScene : public save_test::SaveFixture {
 protected:
  ScreenScene() {
    Start();
    pickups_test::ProvideAds(*runtime, ads);
  }

  void RunSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += FRAME) runtime->Frame(FRAME);
  }

  engine::SceneObject& Object(const std::string& name, engine::SceneObject* parent = nullptr) {
    return parent ? runtime->CreateChild(*parent, name) : runtime->CreateObject(name);
  }

  engine::Ref<engine::Button> MakeButton(const std::string& name, engine::SceneObject& parent) {
    return engine::Ref<engine::Button>(&Object(name, &parent).AddComponent<engine::Button>());
  }

  game_test::HandAnsweredAds ads;
};

}  // namespace screens_test
