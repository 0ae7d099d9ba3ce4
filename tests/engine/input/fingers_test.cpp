/*
 * Checks how press, move and release input, given directly or by a script, turns into finger
 * events. Within a frame the downs come first, then the updates, then the ups. A finger takes the
 * lowest free index and keeps it while down, and its last position trails the current one by a
 * frame. The closing tests cover the fallback for a DPI report that cannot be used.
 */
#include "engine/input/fingers.h"

#include <gtest/gtest.h>

#include "engine/input/scripted_fingers.h"
#include "tests/engine/input/finger_recorder.h"

namespace {

using engine::Vec2;
using Lines = std::vector<std::string>;

using InputFingers = input_test::FingerTest;

TEST_F(InputFingers, TapRaisesDownAndUpdateThenUpdateAndUp) {
  script.Tap(7, {100, 200});
  EXPECT_EQ(Frame(), (Lines{"down0@100,200", "update0@100,200"}));
  EXPECT_EQ(Frame(), (Lines{"update0@100,200", "up0@100,200"}));
  EXPECT_EQ(Frame(), Lines{});
  EXPECT_EQ(fingers.Count(), 0u);
  EXPECT_TRUE(script.Done());
}

TEST_F(InputFingers, UpdatesCarryThePreviousFramePositionAndDelta) {
  script.Down(1, {10, 10}).Wait().Move(1, {30, 15}).Wait().Move(1, {35, 40}).Wait().Up(1);
  struct Seen {
    Vec2 last, current, start;
  };
  std::vector<Seen> seen;
  // Copies the positions during the event, because the finger's own values change on later frames.
  struct Probe : engine::Object {
    std::vector<Seen>* out;
    void OnUpdate(const engine::Finger& f) {
      out->push_back({f.lastScreenPosition, f.screenPosition, f.startScreenPosition});
    }
  } probe;
  probe.out = &seen;
  fingers.onFingerUpdate.AddListener(engine::Listener<const engine::Finger&>::Bind(&probe, &Probe::OnUpdate));
  runtime.RunFrames(4);
  ASSERT_EQ(seen.size(), 4u);
  // On the first frame last equals the press position, so a new finger starts without a jump. The
  // final pair repeats (35, 40) because the release frame has no move.
  const Vec2 expectedLast[] = {{10, 10}, {10, 10}, {30, 15}, {35, 40}};
  const Vec2 expectedCurrent[] = {{10, 10}, {30, 15}, {35, 40}, {35, 40}};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].last, expectedLast[i]) << "frame " << i;
    EXPECT_EQ(seen[i].current, expectedCurrent[i]) << "frame " << i;
    EXPECT_EQ(seen[i].start, Vec2(10, 10)) << "frame " << i;
  }
}

TEST_F(InputFingers, IndicesAreTheLowestFreeAndStayWhileDown) {
  // Source 100 takes index 0 and 200 takes index 1. After 100 is lifted, 300 gets the freed 0
  // while 200 keeps 1.
  script.Down(100, {1, 1}).Down(200, {2, 2}).Wait().Up(100).Wait().Down(300, {3, 3});
  Frame();
  ASSERT_NE(fingers.FindByIndex(1), nullptr);
  EXPECT_EQ(fingers.FindByIndex(1)->source, 200);
  Frame();
  // Finger 1 updates before finger 0 because it was pressed earlier; the order here does not
  // follow the index.
  EXPECT_EQ(Frame(), (Lines{"down0@3,3", "update1@2,2", "update0@3,3"}));
  EXPECT_EQ(fingers.FindByIndex(0)->source, 300);
}

TEST_F(InputFingers, ReleaseAndPressOfOneDeviceFingerInOneFrameSplitOverTwoFrames) {
  fingers.Press(5, {1, 1});
  Frame();
  fingers.Release(5, {2, 2});
  // This press waits for the next frame so that the first touch can end at (2, 2). By then the
  // move has brought it to (4, 4), so (3, 3) is never reported.
  fingers.Press(5, {3, 3});
  fingers.Move(5, {4, 4});
  EXPECT_EQ(Frame(), (Lines{"update0@2,2", "up0@2,2"}));
  EXPECT_EQ(Frame(), (Lines{"down0@4,4", "update0@4,4"}));
}

TEST_F(InputFingers, PressAndReleaseInOneFrameStillRaiseAllThreeEvents) {
  fingers.Press(5, {1, 1});
  fingers.Release(5, {6, 6});
  // The down carries the position at the end of the frame, (6, 6), and not the (1, 1) it was
  // pressed at.
  EXPECT_EQ(Frame(), (Lines{"down0@6,6", "update0@6,6", "up0@6,6"}));
}

TEST_F(InputFingers, InputForFingersThatAreNotDownIsIgnored) {
  fingers.Move(9, {1, 1});
  fingers.Release(9, {1, 1});
  EXPECT_EQ(Frame(), Lines{});
  EXPECT_EQ(fingers.Count(), 0u);
}

TEST_F(InputFingers, ScriptStepsQueuedLateGoToTheNextFrame) {
  // Frames that pass with an empty script must not count against steps queued later.
  runtime.RunFrames(3);
  script.Tap(1, {5, 5});
  EXPECT_EQ(Frame(), (Lines{"down0@5,5", "update0@5,5"}));
}

TEST(InputDpi, UnusableReportsFallBack) {
  struct Case {
    float reported;
    float expected;
  };
  // Not only zero, negative and NaN reports fall back: 5 is too low and 1e6 too high to be used,
  // while 96 and 420 pass unchanged.
  const Case cases[] = {
      {0.0f, engine::Fingers::FALLBACK_DPI},
      {-96.0f, engine::Fingers::FALLBACK_DPI},
      {std::nanf(""), engine::Fingers::FALLBACK_DPI},
      {5.0f, engine::Fingers::FALLBACK_DPI},
      {1e6f, engine::Fingers::FALLBACK_DPI},
      {96.0f, 96.0f},
      {420.0f, 420.0f},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::Fingers::UsableDpi(c.reported), c.expected) << c.reported;
}

TEST(InputDpi, ServiceKeepsAUsableDpi) {
  engine::Runtime runtime;
  auto& fingers = engine::Fingers::Of(runtime);
  fingers.SetDpi(0.0f);
  EXPECT_EQ(fingers.Dpi(), engine::Fingers::FALLBACK_DPI);
  fingers.SetDpi(326.0f);
  EXPECT_EQ(fingers.Dpi(), 326.0f);
}

}  // namespace
