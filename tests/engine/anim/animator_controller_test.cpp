/*
 * Checks how controller data becomes something an animator can run: name hashing, compiling with
 * its fault reports, parameter access and loading from JSON. The tests build a controller, hand it
 * to an animator, run frames, then read back the current state and the captured log. Faulty data
 * is expected to be reported and worked around, so those tests check both the message and what the
 * animator does afterwards.
 */
#include <gtest/gtest.h>

#include "engine/anim/anim_types.h"
#include "engine/anim/compiled_controller.h"
#include "engine/anim/name_hash.h"
#include "engine/assets/resources.h"
#include "tests/engine/anim/anim_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine::anim_test {
namespace {

class AnimController : public AnimFixture {};

// FNV-1a starts from 2166136261, which is -2128831035 as a signed 32-bit int, so the empty name
// yields the bare starting value. The static_assert also requires the hash to work in constant
// expressions.
TEST(AnimNameHash, IsFnv1aOverTheUtf8BytesAsASignedInt) {
  static_assert(NameHash("FadeIn") == 123175712);
  EXPECT_EQ(NameHash(""), -2128831035);
  EXPECT_EQ(NameHash("a"), -468965076);
  EXPECT_EQ(NameHash("Idle"), 1168775091);
  EXPECT_EQ(NameHash("Base Layer.Idle"), -853148385);
}

struct FaultCase {
  const char* name;
  AnimatorTransition transition;
  LogLevel level;
  const char* message;
};

// A case carries one fault only: the unknown destination tests the valid bool b, and the other
// three lead to the existing state B. With two faults, a case could pass for the wrong reason.
TEST_F(AnimController, FaultyTransitionsAreLoggedOnceAndDropped) {
  AnimatorTransition bare = On("B", {});
  AnimatorTransition wrongKind = On("B", {{"f", AnimatorConditionMode::If}});
  const FaultCase cases[] = {
      {"unknown destination", On("Nowhere", {{"b"}}), LogLevel::Error, "transition to unknown state \"Nowhere\""},
      {"unknown parameter", On("B", {{"nope"}}), LogLevel::Error, "tests unknown parameter \"nope\""},
      {"wrong kind of parameter", wrongKind, LogLevel::Error, "tests a wrong kind of parameter \"f\""},
      {"neither exit time nor conditions", bare, LogLevel::Warning, "neither an exit time nor conditions"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.level == LogLevel::Error) test_support::ExpectErrorLog(c.message);
    // Counting starts afresh here, so lines from an earlier case cannot add to this one's count.
    test_support::ClearLog();
    auto controller =
        Controller({Parameter("b", AnimatorParameterType::Bool), Parameter("f", AnimatorParameterType::Float)},
                   {Layer("Base", {State("A", nullptr, {c.transition}), State("B")})});
    // The first compile writes the log line, before any animator exists. The two animators below
    // use the same controller and must not add to it.
    auto compiled = controller->Compiled();
    EXPECT_TRUE(compiled->layers[0].states[0].transitions.empty());
    EXPECT_EQ(test_support::CountLog(c.level, c.message), 1);
    SceneObject& holder = runtime.CreateObject(c.name);
    holder.AddComponent<Animator>().SetController(controller);
    holder.AddComponent<Animator>().SetController(controller);  // shared: no second line
    EXPECT_EQ(test_support::CountLog(c.level, c.message), 1);
    Frames(3);
    EXPECT_TRUE(holder.GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("A"));
  }
}

TEST_F(AnimController, AnUnknownDefaultStateFallsBackToTheFirst) {
  AnimatorLayer layer = Layer("Base", {State("A"), State("B")});
  layer.defaultState = "Z";
  test_support::ExpectErrorLog("starts in unknown state \"Z\"");
  Animator& a = Animate(Controller({}, {layer}));
  Frames(1);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("A"));
}

// Had the float 1 been converted instead of refused, b would read back as true.
TEST_F(AnimController, AWrongParameterIsAWarningAndChangesNothing) {
  Animator& a = Animate(Controller({Parameter("b", AnimatorParameterType::Bool)}, {Layer("Base", {State("A")})}));
  a.SetFloat("b", 1.0f);
  a.SetBool("missing", true);
  a.SetTrigger(NameHash("b"));
  EXPECT_FALSE(a.GetBool("b"));
  EXPECT_EQ(test_support::CountLog(LogLevel::Warning, "parameter b is a bool, not a float"), 1);
  EXPECT_EQ(test_support::CountLog(LogLevel::Warning, "no parameter missing"), 1);
  EXPECT_EQ(test_support::CountLog(LogLevel::Warning, "is a bool, not a trigger"), 1);
}

TEST_F(AnimController, LoadsFromContent) {
  RegisterAnimationTypes();
  test_support::TempDir root;
  root.Write("Resources/Anim/Slide.json", R"({"asset": "AnimationClip", "fields": {
      "loop": true,
      "curves": [{"path": "child", "property": "localPosition.x", "curve": [[0, 0, 2, 2], [1, 2, 2, 2]]}],
      "events": [{"time": 0.5, "function": "Half"}]}})");
  // Closed is the default state although Open is listed first, so the first state check below
  // fails if defaultState is ignored. Asset names leave out the Resources folder and the .json
  // ending.
  root.Write("Resources/Anim/Door.json", R"({"asset": "AnimatorController", "fields": {
      "parameters": [{"name": "open", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Closed", "states": [
        {"name": "Open", "clip": {"asset": "Anim/Slide"}, "speed": 2},
        {"name": "Closed", "transitions": [{"destination": "Open", "duration": 0,
                                            "conditions": [{"parameter": "open", "mode": "If"}]}]}]}]}})");
  Resources& resources = Resources::Of(runtime);
  resources.SetContentRoot(root.Path());
  const std::shared_ptr<AnimatorController> door = resources.Load<AnimatorController>("Anim/Door");
  ASSERT_NE(door, nullptr);
  ASSERT_EQ(door->layers.size(), 1u);
  // Reaching an event through the state's clip shows that the nested asset reference was resolved
  // as well.
  EXPECT_EQ(door->layers[0].states[0].clip->events[0].function, "Half");
  Animator& a = Animate(door);
  Frames(1);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Closed"));
  a.SetTrigger("open");
  // The first of these frames takes the zero-length transition and leaves Open at time 0; the
  // second one plays it.
  Frames(2);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Open"));
  EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().x, 1.0f);  // 0.25 s at speed 2 of a slope of 2
}

}  // namespace
}  // namespace engine::anim_test
