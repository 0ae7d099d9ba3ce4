#pragma once
// The one hidden window with an OpenGL 3.3 core context that a test program
// draws into (SDL's offscreen driver unless the environment picks another).
// It is made on first use and closed once the last test is over.

#include <string>

#include "engine/render/window.h"

namespace test_support {

/// The shared window, made with desc on the first call (later calls get that one
/// whatever they ask); nullptr where no GL 3.3 context can be made, with why.
engine::Window* SharedGlWindow(const engine::WindowDesc& desc, std::string& why);

}  // namespace test_support
