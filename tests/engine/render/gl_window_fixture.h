#pragma once
// Tests that draw with OpenGL share one hidden window (SDL's offscreen driver
// unless the environment picks another). Where no GL 3.3 context can be made
// they skip, naming the reason.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/runtime.h"

namespace render_test {

inline constexpr int kWindowWidth = 96;
inline constexpr int kWindowHeight = 128;

class GlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Runs one frame and returns what it drew.
  engine::Texture DrawFrame();

  engine::Runtime runtime;
  engine::Window* window = nullptr;
  engine::RenderSystem* renderSystem = nullptr;
};

/// Channels of a within tolerance of b (0..255).
::testing::AssertionResult NearColour(engine::Rgba8 actual, engine::Rgba8 expected, int tolerance = 3);

}  // namespace render_test
