/*
 * Checks two things about checkpoints: whether one knows that it belongs to a goal segment, and
 * what passing one sets off. The first suite builds a small object tree and varies the holder and
 * the depth below it. The second runs the same test body over two component types, with each case
 * supplying one function that adds the component and another that passes it. In both, objects are
 * assembled while switched off and then activated, so components wake with their surroundings
 * complete.
 */
#include "game/track/checkpoints/checkpoint.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "game/run/segments/segment.h"
#include "game/run/segments/segment_goal.h"
#include "game/track/checkpoints/crash_checkpoint.h"
#include "tests/game/recording_haptics.h"
#include "tests/game/track/track_object_fixture.h"
#include "tests/support/case_names.h"

namespace {

using HapticType = HapticManager::HapticType;

using track_test::TrackObjectFixture;

// What sits on the object above the checkpoint; None leaves that object without a segment
// component.
enum class Holder { None, Segment, GoalSegment };

struct GoalCase {
  const char* name;
  Holder holder;
  int depth;  // objects between the holder and the checkpoint
  bool isGoal;
};
// GoogleTest finds this overload by argument lookup and prints the case by its name instead of its
// raw bytes.
void PrintTo(const GoalCase& c, std::ostream* os) { *os << c.name; }

class CheckpointIsGoal : public TrackObjectFixture, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(CheckpointIsGoal, WhenItLiesBelowAGoalSegment) {
  const GoalCase& c = GetParam();
  engine::SceneObject& level = runtime.CreateObject("Level");
  // The level stays off until the tree is finished, so the checkpoint cannot wake before its
  // holder and the groups between them exist.
  level.SetActive(false);
  engine::SceneObject* parent = &runtime.CreateChild(level, "Holder");
  if (c.holder == Holder::Segment) parent->AddComponent<Segment>();
  if (c.holder == Holder::GoalSegment) parent->AddComponent<SegmentGoal>();
  // Each turn moves the parent one level down. Depth 0 puts the checkpoint directly under the
  // holder; depth 2 gives Holder, Group, Group, Checkpoint, which a look at the direct parent
  // alone would get wrong.
  for (int i = 0; i < c.depth; ++i) parent = &runtime.CreateChild(*parent, "Group");
  Checkpoint& checkpoint = runtime.CreateChild(*parent, "Checkpoint").AddComponent<Checkpoint>();
  level.SetActive(true);
  EXPECT_EQ(checkpoint.IsGoal(), c.isGoal);
}

INSTANTIATE_TEST_SUITE_P(Holders, CheckpointIsGoal,
                         ::testing::Values(GoalCase{"InAGoalSegment", Holder::GoalSegment, 0, true},
                                           GoalCase{"DeepInAGoalSegment", Holder::GoalSegment, 2, true},
                                           GoalCase{"InAPlainSegment", Holder::Segment, 0, false},
                                           GoalCase{"OutsideAnySegment", Holder::None, 1, false}),
                         test_support::PrintedName());

// What passing a checkpoint of each kind plays: its sound, its animator trigger, a MEDIUM haptic.
struct PassCase {
  const char* name;
  const char* trigger;
  // Adds the component and hands it the sound. Using std::function lets the cases hold different
  // lambdas in one struct type.
  std::function<void(engine::SceneObject&, std::shared_ptr<AudioSfx>)> build;
  // Calls the component's own entry point, which is OnPassed for one type and Triggered for the
  // other.
  std::function<void(engine::SceneObject&)> pass;
};
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class CheckpointPass : public TrackObjectFixture, public ::testing::WithParamInterface<PassCase> {};

TEST_P(CheckpointPass, PlaysItsSoundTriggerAndHaptic) {
  const PassCase& c = GetParam();
  engine::SceneObject& object = runtime.CreateObject("Checkpoint");
  object.SetActive(false);
  const engine::Animator& animator = TriggerAnimator(object, {c.trigger});
  const std::shared_ptr<AudioSfx> sound = Sound("checkpoint");
  c.build(object, sound);
  object.SetActive(true);
  // The trigger must be unset after waking, or the same check after the pass would prove nothing.
  // No frame runs in between, so the animator has no update in which to consume it.
  EXPECT_FALSE(animator.GetBool(c.trigger));

  c.pass(object);
  EXPECT_TRUE(Playing(sound));
  EXPECT_TRUE(animator.GetBool(c.trigger));
  // Comparing the whole list also rules out a second haptic or one of another strength.
  EXPECT_EQ(haptics.Played(), std::vector<HapticType>{HapticType::MEDIUM});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CheckpointPass,
    ::testing::Values(PassCase{"Checkpoint", "check",
                               [](engine::SceneObject& o, std::shared_ptr<AudioSfx> s) {
                                 o.AddComponent<Checkpoint>().triggerSfx = std::move(s);
                               },
                               [](engine::SceneObject& o) { o.GetComponent<Checkpoint>()->OnPassed(); }},
                      PassCase{"CrashCheckpoint", "crash",
                               [](engine::SceneObject& o, std::shared_ptr<AudioSfx> s) {
                                 o.AddComponent<CrashCheckpoint>().triggerSfx = std::move(s);
                               },
                               [](engine::SceneObject& o) { o.GetComponent<CrashCheckpoint>()->Triggered(); }}),
    test_support::PrintedName());

}  // namespace
