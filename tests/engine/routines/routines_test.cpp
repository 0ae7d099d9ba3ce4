/*
 * Checks when coroutine routines start, wait, resume and stop as a runtime steps through frames.
 * The actor's routines append words to a list, as does its Update, so the list shows both whether
 * a routine went on and where in the frame it did so. A test starts a routine on the actor, runs
 * frames of 0.1 s, and compares the list, the number of frames needed or the count of routines
 * still running.
 */
#include "engine/routines/routines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/log_capture.h"

namespace {

using engine::Routine;
using engine::RoutineHandle;
using engine::Runtime;
using engine::SceneObject;

// Routines under test are members of this component, as game code writes them.
struct Actor : engine::Component {
  std::vector<std::string> steps;
  bool flag = false;

  Routine WaitOneFrame() {
    steps.push_back("begin");
    co_await engine::NextFrame();
    steps.push_back("end");
  }
  Routine WaitThreeFrames() {
    co_await engine::WaitFrames(3);
    steps.push_back("end");
  }
  Routine WaitScaled(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    steps.push_back("end");
  }
  Routine WaitReal(float seconds) {
    co_await engine::WaitForRealSeconds(seconds);
    steps.push_back("end");
  }
  Routine WaitForFlag() {
    // The predicate captures the actor and not a copy of the flag, so a change made by the test
    // between frames is seen at the next check.
    co_await engine::WaitUntil([this] { return flag; });
    steps.push_back("end");
  }
  Routine WaitWhileFlag() {
    co_await engine::WaitWhile([this] { return flag; });
    steps.push_back("end");
  }
  Routine Child() {
    steps.push_back("child-begin");
    co_await engine::WaitFrames(2);
    steps.push_back("child-end");
  }
  Routine Parent() {
    steps.push_back("parent-begin");
    co_await Child();
    steps.push_back("parent-end");
  }
  Routine NoWait() {
    steps.push_back("ran");
    co_return;
  }
  Routine EndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    steps.push_back("end-of-frame");
  }
  Routine StopsItself() {
    co_await engine::NextFrame();
    engine::StopAllRoutines(*this);
    steps.push_back("after-stop");  // still runs: the routine ends at its next wait
    co_await engine::NextFrame();
    steps.push_back("never");
  }
  Routine Throws() {
    co_await engine::NextFrame();
    throw std::runtime_error("boom");
  }
  void Update() override { steps.push_back("update"); }
};

struct RoutinesTest : testing::Test {
  // Members are initialised in this order: the runtime has to exist before it can create the
  // object, and the object before it can take the component.
  Runtime runtime;
  SceneObject& object = runtime.CreateObject("actor");
  Actor& actor = object.AddComponent<Actor>();
  static constexpr double kFrame = 0.1;

  // Frames run until the routine has pushed "end"; -1 when it never does.
  int FramesUntilEnd(int limit = 20) {
    // Clear steps before using this for a second routine: an "end" left from an earlier one would
    // be found after the first frame and give 1.
    for (int frame = 1; frame <= limit; ++frame) {
      runtime.Frame(kFrame);
      if (std::find(actor.steps.begin(), actor.steps.end(), "end") != actor.steps.end()) return frame;
    }
    return -1;
  }
};

TEST_F(RoutinesTest, WaitTableUnderTimeScaleOneAndZero) {
  struct Case {
    const char* name;
    Routine (Actor::*start)(float);
    float seconds;
    float timeScale;
    int frames;
  };
  // Expected frames follow from 0.1 s per frame. For 0.25 s at scale 1 the time passed is 0.1,
  // 0.2, 0.3, so the third frame resumes; at scale 0.5 a frame adds 0.05 and it takes five. Real
  // time ignores the scale, and scaled time at 0 stands still.
  const std::vector<Case> cases = {
      {"scaled 0.25 s at scale 1", &Actor::WaitScaled, 0.25f, 1.0f, 3},
      {"scaled 0 s resumes next frame", &Actor::WaitScaled, 0.0f, 1.0f, 1},
      {"scaled at scale 0 never resumes", &Actor::WaitScaled, 0.25f, 0.0f, -1},
      {"real 0.25 s at scale 1", &Actor::WaitReal, 0.25f, 1.0f, 3},
      {"real 0.25 s at scale 0", &Actor::WaitReal, 0.25f, 0.0f, 3},
      {"scaled 0.25 s at scale 0.5", &Actor::WaitScaled, 0.25f, 0.5f, 5},
  };
  for (const Case& c : cases) {
    // A runtime of its own keeps the time scale and a routine that is still waiting from reaching
    // the next case.
    Runtime caseRuntime;
    Actor& caseActor = caseRuntime.CreateObject("actor").AddComponent<Actor>();
    caseRuntime.GetClock().SetTimeScale(c.timeScale);
    engine::StartRoutine(caseActor, (caseActor.*c.start)(c.seconds));
    int frames = -1;
    for (int frame = 1; frame <= 20 && frames < 0; ++frame) {
      caseRuntime.Frame(kFrame);
      // Routines resume after Update, so in the frame that finishes the wait "end" lands behind
      // "update" and is the last entry.
      if (!caseActor.steps.empty() && caseActor.steps.back() == "end") frames = frame;
      std::erase(caseActor.steps, std::string("update"));
    }
    EXPECT_EQ(frames, c.frames) << c.name;
  }
}

TEST_F(RoutinesTest, RunsAtOnceToItsFirstWaitAndResumesAfterUpdate) {
  engine::StartRoutine(actor, actor.WaitOneFrame());
  EXPECT_EQ(actor.steps, (std::vector<std::string>{"begin"}));
  runtime.Frame(kFrame);
  EXPECT_EQ(actor.steps, (std::vector<std::string>{"begin", "update", "end"}));
}

TEST_F(RoutinesTest, FrameAndConditionWaits) {
  engine::StartRoutine(actor, actor.WaitThreeFrames());
  EXPECT_EQ(FramesUntilEnd(), 3);
  actor.steps.clear();
  engine::StartRoutine(actor, actor.WaitForFlag());
  runtime.RunFrames(5, kFrame);
  actor.flag = true;
  EXPECT_EQ(FramesUntilEnd(), 1);
  actor.steps.clear();
  // The flag is still true from the wait before, which is what holds this routine until the test
  // clears it.
  engine::StartRoutine(actor, actor.WaitWhileFlag());
  runtime.RunFrames(2, kFrame);
  actor.flag = false;
  EXPECT_EQ(FramesUntilEnd(), 1);
}

TEST_F(RoutinesTest, ConditionAlreadyTrueStillWaitsForTheNextFrame) {
  actor.flag = true;
  engine::StartRoutine(actor, actor.WaitForFlag());
  EXPECT_TRUE(actor.steps.empty());
  EXPECT_EQ(FramesUntilEnd(), 1);
}

TEST_F(RoutinesTest, NestedRoutineRunsAndTheParentGoesOnWhenItEnds) {
  engine::StartRoutine(actor, actor.Parent());
  EXPECT_EQ(actor.steps, (std::vector<std::string>{"parent-begin", "child-begin"}));
  actor.steps.clear();
  // The child's two frames are the parent's whole wait: the parent goes on in the same frame in
  // which the child ends, not one later.
  runtime.RunFrames(2, kFrame);
  EXPECT_EQ(actor.steps, (std::vector<std::string>{"update", "update", "child-end", "parent-end"}));
}

TEST_F(RoutinesTest, ARoutineThatNeverWaitsEndsInsideStart) {
  const RoutineHandle handle = engine::StartRoutine(actor, actor.NoWait());
  // The routine is over before StartRoutine returns, so there is nothing left to refer to and the
  // handle tests false.
  EXPECT_FALSE(handle);
  EXPECT_EQ(actor.steps, (std::vector<std::string>{"ran"}));
  EXPECT_EQ(engine::Routines::Of(runtime).RunningCount(), 0u);
}

TEST_F(RoutinesTest, EndOfFrameResumesInTheSameFrameAfterLateStages) {
  engine::StartRoutine(actor, actor.EndOfFrame());
  runtime.Frame(kFrame);
  EXPECT_EQ(actor.steps, (std::vector<std::string>{"update", "end-of-frame"}));
}

TEST_F(RoutinesTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
  engine::StartRoutine(actor, actor.WaitThreeFrames());
  // A routine depends on its object being active, not on its component being enabled, so the wait
  // still takes its three frames.
  actor.SetEnabled(false);
  EXPECT_EQ(FramesUntilEnd(), 3);

  actor.steps.clear();
  actor.SetEnabled(true);
  engine::StartRoutine(actor, actor.WaitThreeFrames());
  object.SetActive(false);
  object.SetActive(true);  // back on at once: the routine stays stopped
  EXPECT_EQ(FramesUntilEnd(5), -1);
  EXPECT_EQ(engine::Routines::Of(runtime).RunningCount(), 0u);
}

TEST_F(RoutinesTest, DestroyStopsRoutines) {
  engine::StartRoutine(actor, actor.WaitThreeFrames());
  runtime.Destroy(object);
  runtime.RunFrames(5, kFrame);
  // The runtime is asked rather than the actor, since the actor was destroyed along with its
  // object.
  EXPECT_EQ(engine::Routines::Of(runtime).RunningCount(), 0u);
}

TEST_F(RoutinesTest, StopByHandleAndFromInsideItself) {
  const RoutineHandle handle = engine::StartRoutine(actor, actor.WaitThreeFrames());
  EXPECT_TRUE(engine::IsRoutineRunning(actor, handle));
  engine::StopRoutine(actor, handle);
  EXPECT_FALSE(engine::IsRoutineRunning(actor, handle));
  EXPECT_EQ(FramesUntilEnd(5), -1);

  actor.steps.clear();
  engine::StartRoutine(actor, actor.StopsItself());
  // The first frame resumes the routine, which stops itself yet runs on to its second wait. The
  // two further frames would reveal it if it resumed from there.
  runtime.RunFrames(3, kFrame);
  std::erase(actor.steps, std::string("update"));
  EXPECT_EQ(actor.steps, (std::vector<std::string>{"after-stop"}));
}

TEST_F(RoutinesTest, StartingOnAnInactiveObjectIsRefused) {
  object.SetActive(false);
  // The routine object is made before StartRoutine can refuse it, yet "begin" is missing: calling
  // a routine function runs none of its body, only starting it does.
  EXPECT_FALSE(engine::StartRoutine(actor, actor.WaitOneFrame()));
  EXPECT_TRUE(actor.steps.empty());
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "Routine not started"));
}

TEST_F(RoutinesTest, AnExceptionEndsTheRoutineWithAnErrorLine) {
  engine::StartRoutine(actor, actor.Throws());
  // The throw comes after a one-frame wait, so the error is expected only once frames run. The
  // exception does not leave RunFrames; it is logged and the routine is dropped.
  test_support::ExpectErrorLog("boom");
  runtime.RunFrames(2, kFrame);
  EXPECT_EQ(engine::Routines::Of(runtime).RunningCount(), 0u);
}

TEST_F(RoutinesTest, WaitForAnotherRoutineByHandle) {
  struct Waiter : engine::Component {
    bool done = false;
    Routine WaitOn(RoutineHandle other) {
      co_await engine::WaitFor(other);
      done = true;
    }
  };
  Waiter& waiter = runtime.CreateObject("waiter").AddComponent<Waiter>();
  const RoutineHandle other = engine::StartRoutine(actor, actor.WaitThreeFrames());
  engine::StartRoutine(waiter, waiter.WaitOn(other));
  runtime.RunFrames(2, kFrame);
  EXPECT_FALSE(waiter.done);
  // The third frame ends the actor's wait and also resumes the waiter, with no extra frame between
  // them.
  runtime.Frame(kFrame);
  EXPECT_TRUE(waiter.done);
}

}  // namespace
