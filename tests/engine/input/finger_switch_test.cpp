/*
 * Checks what switching finger input off, or blocking it, does to fingers already down, pressed
 * meanwhile or pressed afterwards. Scripted touches advance one frame at a time and the recorded
 * lines are compared. A finger whose down was raised is owed one up, and a finger silenced while
 * held stays silent until it is lifted. The switch and the block are separate states, and the
 * TouchInput component drives the switch.
 */
#include <gtest/gtest.h>

#include "engine/input/fingers.h"
#include "engine/input/scripted_fingers.h"
#include "engine/input/touch_input.h"
#include "tests/engine/input/finger_recorder.h"

namespace {

using Lines = std::vector<std::string>;

using InputSwitch = input_test::FingerTest;

TEST_F(InputSwitch, SwitchingOffEndsHeldFingersOnceAndKeepsThemSilent) {
  // The lift lands on the fourth frame, after one frame with input on, one with it off and one
  // with it on again.
  script.Down(1, {5, 5}).Wait(3).Up(1);
  Frame();
  fingers.SetEnabled(false);
  EXPECT_EQ(Frame(), (Lines{"up0@5,5"}));
  fingers.SetEnabled(true);
  EXPECT_EQ(Frame(), Lines{});  // still held, but its up was already raised
  EXPECT_EQ(Frame(), Lines{});  // lifted: nothing more
  Frame();
  EXPECT_EQ(fingers.Count(), 0u);
}

TEST_F(InputSwitch, FingersPressedWhileOffStaySilentButAreTracked) {
  fingers.SetEnabled(false);
  script.Down(1, {5, 5}).Wait(2).Up(1);
  EXPECT_EQ(Frame(), Lines{});
  EXPECT_EQ(fingers.Count(), 1u);
  fingers.SetEnabled(true);
  EXPECT_EQ(Frame(), Lines{});
  EXPECT_EQ(Frame(), Lines{});
}

TEST_F(InputSwitch, HandlerSwitchingOffStopsLaterEventsButNotTheUpOfRaisedDowns) {
  struct Switcher : engine::Object {
    engine::Fingers* fingers;
    // Switches input off from inside finger 0's down. Finger 0's update and finger 1's down are
    // dropped, but finger 0 still gets its up a frame later.
    void OnDown(const engine::Finger&) { fingers->SetEnabled(false); }
  } switcher;
  switcher.fingers = &fingers;
  fingers.onFingerDown.AddListener(engine::Listener<const engine::Finger&>::Bind(&switcher, &Switcher::OnDown));
  script.Down(1, {1, 1}).Down(2, {2, 2});
  EXPECT_EQ(Frame(), (Lines{"down0@1,1"}));
  EXPECT_EQ(Frame(), (Lines{"up0@1,1"}));
}

TEST_F(InputSwitch, ABlockSilencesFingersAndLeavesTheSwitchToTheGame) {
  script.Down(1, {5, 5});
  Frame();
  fingers.SetBlocked(true);
  EXPECT_EQ(Frame(), (Lines{"up0@5,5"})) << "a held finger ends when the block starts";
  fingers.SetEnabled(false);  // the game switches input off under the block...
  fingers.SetEnabled(true);   // ...and on again
  script.Down(2, {7, 7});
  EXPECT_EQ(Frame(), Lines{}) << "still blocked";
  fingers.SetBlocked(false);
  EXPECT_TRUE(fingers.Enabled());
  EXPECT_EQ(Frame(), Lines{}) << "fingers pressed under the block stay silent until lifted";
  script.Up(1).Up(2);
  EXPECT_EQ(Frame(), Lines{});
  script.Tap(3, {9, 9});
  // Both earlier fingers have been lifted, so the new touch gets index 0 and is reported normally.
  EXPECT_EQ(Frame(), (Lines{"down0@9,9", "update0@9,9"}));
}

TEST_F(InputSwitch, TouchInputComponentDrivesTheSwitch) {
  auto& object = runtime.CreateObject("TouchInput");
  auto& touch = object.AddComponent<engine::TouchInput>();
  EXPECT_TRUE(fingers.Enabled());
  touch.SetEnabled(false);
  EXPECT_FALSE(fingers.Enabled());
  touch.SetEnabled(true);
  // Deactivating the object must switch input off even though the component itself is still
  // enabled.
  object.SetActive(false);
  EXPECT_FALSE(fingers.Enabled());
  object.SetActive(true);
  EXPECT_TRUE(fingers.Enabled());
}

}  // namespace
