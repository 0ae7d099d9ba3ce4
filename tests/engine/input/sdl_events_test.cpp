/*
 * Feeds hand-made SDL events to HandleSdlEvent and reads the resulting fingers after a frame,
 * without opening a window. SDL gives touches as fractions of the window and the mouse in pixels,
 * both with y growing downwards. Fingers use pixels with y growing upwards, so each position is
 * flipped with the current screen height.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/fingers.h"

namespace {

using engine::Vec2;

// The coordinates are fractions from 0 to 1, as SDL reports touches. The event is zeroed first so
// that unset fields hold no garbage.
SDL_Event Touch(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The device id tells a real mouse from one that SDL synthesises from a touch; the default of 0 is
// taken as a real one.
SDL_Event MouseButton(Uint32 type, Uint8 button, Sint32 x, Sint32 y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// The state is a mask of the buttons held during the motion, not a single button number.
SDL_Event MouseMotion(Uint32 state, Sint32 x, Sint32 y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = state;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

struct InputSdl : testing::Test {
  engine::Runtime runtime;
  engine::Fingers& fingers = engine::Fingers::Of(runtime);
  void SetUp() override { fingers.SetScreenSize({1000, 2000}); }
};

// On the 1000 x 2000 screen (0.25, 0.25) becomes x = 0.25 * 1000 = 250 and y = 2000 - 0.25 * 2000
// = 1500. A touch y of 1 is the bottom edge and becomes 0.
TEST_F(InputSdl, TouchPositionsAreScaledToPixelsAndFlippedToScreenSpace) {
  EXPECT_TRUE(fingers.HandleSdlEvent(Touch(SDL_FINGERDOWN, 3, 42, 0.25f, 0.25f)));
  runtime.Frame(0.016);
  ASSERT_EQ(fingers.Count(), 1u);
  EXPECT_EQ(fingers.At(0).source, 42);
  EXPECT_EQ(fingers.At(0).screenPosition, Vec2(250, 1500));
  fingers.HandleSdlEvent(Touch(SDL_FINGERMOTION, 3, 42, 0.5f, 1.0f));
  fingers.HandleSdlEvent(Touch(SDL_FINGERUP, 3, 42, 0.5f, 1.0f));
  runtime.Frame(0.016);
  EXPECT_EQ(fingers.At(0).screenPosition, Vec2(500, 0));
  EXPECT_TRUE(fingers.At(0).wentUp);
}

TEST_F(InputSdl, LeftMouseButtonIsAFingerWhileHeld) {
  fingers.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 20));
  // This motion falls into the same frame as the press, so the finger first shows up at the moved
  // position, with y = 2000 - 30 = 1970.
  fingers.HandleSdlEvent(MouseMotion(SDL_BUTTON_LMASK, 110, 30));
  runtime.Frame(0.016);
  ASSERT_EQ(fingers.Count(), 1u);
  EXPECT_EQ(fingers.At(0).source, engine::Fingers::MOUSE_SOURCE);
  EXPECT_EQ(fingers.At(0).screenPosition, Vec2(110, 1970));
  fingers.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 40));
  runtime.Frame(0.016);
  EXPECT_TRUE(fingers.At(0).wentUp);
  // The release carries a position of its own, which is applied too: y = 2000 - 40 = 1960.
  EXPECT_EQ(fingers.At(0).screenPosition, Vec2(120, 1960));
}

// SDL can report one physical contact both as a touch and as a mouse. Taking the synthesised copy
// as well would give two fingers for one contact, so both directions are refused.
TEST_F(InputSdl, EventsThatAreNotOneFingerAreRefused) {
  struct Case {
    const char* what;
    SDL_Event event;
  };
  const Case cases[] = {
      {"right button", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1)},
      {"mouse synthesised from a touch", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID)},
      {"touch synthesised from the mouse", Touch(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 1, 0.5f, 0.5f)},
      {"motion without the left button", MouseMotion(0, 5, 5)},
  };
  for (const Case& c : cases) EXPECT_FALSE(fingers.HandleSdlEvent(c.event)) << c.what;
  runtime.Frame(0.016);
  EXPECT_EQ(fingers.Count(), 0u);
}

TEST_F(InputSdl, WindowResizeChangesTheScreenSize) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 720;
  e.window.data2 = 1280;
  EXPECT_TRUE(fingers.HandleSdlEvent(e));
  EXPECT_EQ(fingers.ScreenSize(), engine::IVec2(720, 1280));
  // The top left corner must land at the new height of 1280; with the old size it would come out
  // at 2000.
  fingers.HandleSdlEvent(Touch(SDL_FINGERDOWN, 3, 1, 0.0f, 0.0f));
  runtime.Frame(0.016);
  EXPECT_EQ(fingers.At(0).screenPosition, Vec2(0, 1280));
}

}  // namespace
