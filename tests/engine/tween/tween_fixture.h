#pragma once
// A fresh runtime with its Tweens service; frames of any length up to a second.

#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "engine/tween/tweens.h"

namespace engine {

class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture() { runtime.GetClock().SetMaximumDeltaTime(1.0f); }

  void Frames(int count, double delta) { runtime.RunFrames(count, delta); }

  Runtime runtime;
  Tweens& tweens = Tweens::Of(runtime);
};

}  // namespace engine
