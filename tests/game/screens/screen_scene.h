#pragma once
// ScreenScene: a started save with hand-answered ads, and the few builders the
// screen tests put their small scenes together with.

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "tests/game/app/save/save_fixture.h"
#include "tests/game/hand_answered_ads.h"
#include "tests/game/track/pickups/pickup_fixture.h"

namespace screens_test {

inline constexpr float FRAME = 1.0f / 60.0f;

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
