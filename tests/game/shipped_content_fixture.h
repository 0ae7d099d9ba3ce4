#pragma once
// A fresh runtime whose Resources read the shipped content, with the game
// types registered, for the tests of what the content generators write.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/resources.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene_object.h"
#include "game/game_types.h"
#include "tests/support/shipped_content.h"

namespace game_test {

template <class Base = ::testing::Test>
class ShippedContentFixture : public Base {
 protected:
  ShippedContentFixture() {
    RegisterGameTypes();
    resources.SetContentRoot(test_support::ShippedContentFolder());
  }

  /// A live copy of the shipped template at `path`.
  engine::SceneObject& Make(const std::string& path) {
    const engine::Ref<engine::SceneObject> root = resources.LoadTemplate(path);
    EXPECT_TRUE(root) << path;
    return runtime.Instantiate(*root);
  }

  engine::Runtime runtime;
  engine::Resources& resources = engine::Resources::Of(runtime);
};

}  // namespace game_test
