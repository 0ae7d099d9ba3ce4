/*
 * Tests the three receiver components, which pass on one finger phase each to listeners while
 * their object is active and they are enabled. Scripted fingers supply the input, a frame delivers
 * it, and the recorder turns the events into lines to compare.
 */
#include "engine/input/finger_receiver.h"

#include <gtest/gtest.h>

#include "engine/input/input_types.h"
#include "engine/input/scripted_fingers.h"
#include "tests/engine/input/finger_recorder.h"

namespace {

using Lines = std::vector<std::string>;

// The members build on one another, so their order matters: the runtime comes first, then the
// object, then its components.
struct InputReceivers : testing::Test {
  engine::Runtime runtime;
  engine::ScriptedFingers& script = engine::ScriptedFingers::Of(runtime);
  engine::SceneObject& object = runtime.CreateObject("Runner");
  engine::FingerDownReceiver& down = object.AddComponent<engine::FingerDownReceiver>();
  engine::FingerUpdateReceiver& update = object.AddComponent<engine::FingerUpdateReceiver>();
  engine::FingerUpReceiver& up = object.AddComponent<engine::FingerUpReceiver>();
  input_test::FingerRecorder recorder;

  void SetUp() override { recorder.Listen(down.onFinger, update.onFinger, up.onFinger); }
  Lines Frame() {
    runtime.Frame(1.0 / 60.0);
    return recorder.Take();
  }
};

TEST_F(InputReceivers, EachComponentRaisesItsOwnPhase) {
  script.Tap(1, {3, 4});
  EXPECT_EQ(Frame(), (Lines{"down0@3,4", "update0@3,4"}));
  EXPECT_EQ(Frame(), (Lines{"update0@3,4", "up0@3,4"}));
}

// The press happens while the object is inactive and is not made up for later. In the second frame
// the update receiver is off, so only the up gets through.
TEST_F(InputReceivers, InactiveObjectOrDisabledComponentHearsNothing) {
  object.SetActive(false);
  script.Tap(1, {3, 4});
  EXPECT_EQ(Frame(), Lines{});
  object.SetActive(true);
  update.SetEnabled(false);
  EXPECT_EQ(Frame(), (Lines{"up0@3,4"}));
}

TEST_F(InputReceivers, DestroyedObjectHearsNothing) {
  script.Down(1, {3, 4}).Wait().Up(1);
  // The lines of this frame are dropped. Without the destruction the next frame would report an
  // update and an up.
  Frame();
  runtime.Destroy(object);
  EXPECT_EQ(Frame(), Lines{});
}

TEST(InputTypes, ReceiversAreNamedForContent) {
  // The names can be looked up only once the types are registered.
  engine::RegisterInputTypes();
  for (const char* name : {"TouchInput", "FingerDownReceiver", "FingerUpdateReceiver", "FingerUpReceiver"}) {
    EXPECT_NE(engine::Registry().Find(name), nullptr) << name;
  }
}

}  // namespace
