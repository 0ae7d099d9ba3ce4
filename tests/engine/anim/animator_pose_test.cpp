/*
 * Checks what playing clips do to the scene: values written to transforms, active flags and custom
 * properties, and events sent to components. Curves name their target by a path from the
 * animator's object, with an empty path for the object itself. Most expected numbers follow from
 * the default frame of 0.25 s, which plays a quarter of a one-second clip. Small components
 * defined here stand at the receiving end, so that written values and sent events can be read
 * back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animated_property_sink.h"
#include "engine/anim/animation_event_receiver.h"
#include "tests/engine/anim/anim_fixture.h"
#include "tests/support/log_capture.h"

namespace engine::anim_test {
namespace {

class AnimPose : public AnimFixture {};
class AnimClipEvents : public AnimFixture {};

/// A colour a clip can drive channel by channel.
class ColorSink final : public Component, public AnimatedPropertySink {
 public:
  // The id is the channel's index in the colour, 0 for r up to 3 for a, and -1 means that the name
  // is unknown. The getter and setter index with it unchecked, so they must be given only ids from
  // 0 to 3 found here.
  int FindAnimatedProperty(std::string_view name) const override {
    static constexpr std::string_view kNames[] = {"color.r", "color.g", "color.b", "color.a"};
    for (int i = 0; i < 4; ++i) {
      if (name == kNames[i]) return i;
    }
    return -1;
  }
  float GetAnimatedProperty(int id) const override { return color[id]; }
  void SetAnimatedProperty(int id, float value) override { color[id] = value; }
  Color color{1, 1, 1, 1};
};

// At 0.25 s the curves give x = 4 * 0.25 = 1, y = 90 * 0.25 = 22.5, z = 1 + 2 * 0.25 = 1.5 and
// alpha = 0.75. The active curve is also at 0.75, which still counts as on; two frames later it is
// at 0.25 and the grandchild is off.
TEST_F(AnimPose, CurvesDriveTheTransformsActiveFlagsAndSinksOfTheTree) {
  ColorSink& sink = child.AddComponent<ColorSink>();
  SceneObject& grandchild = runtime.CreateChild(child, "grandchild");
  Animate(
      Controller({}, {Layer("Base", {State("Play", Clip(1.0f, false,
                                                        {
                                                            Linear("", "localPosition.x", {{0, 0}, {1, 4}}),
                                                            Linear("child", "localEulerAngles.y", {{0, 0}, {1, 90}}),
                                                            Linear("child", "localScale.z", {{0, 1}, {1, 3}}),
                                                            Linear("child", "color.a", {{0, 1}, {1, 0}}),
                                                            Linear("child/grandchild", "active", {{0, 1}, {1, 0}}),
                                                        }))})}));
  Frames(1);
  EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 1.0f);
  EXPECT_NEAR(child.GetTransform().LocalEulerAngles().y, 22.5f, 1e-3f);
  EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().z, 1.5f);
  EXPECT_FLOAT_EQ(sink.color.a, 0.75f);
  EXPECT_TRUE(grandchild.ActiveSelf());
  Frames(2);
  EXPECT_FALSE(grandchild.ActiveSelf());  // below 0.5 from halfway
  Frames(4);                              // the clip does not loop: it holds its last pose
  EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 4.0f);
  EXPECT_FLOAT_EQ(sink.color.a, 0.0f);
}

TEST_F(AnimPose, AxesNoClipAnimatesAreLeftToOthers) {
  Animate(Controller(
      {}, {Layer("Base", {State("Bob", Clip(1.0f, true, {Linear("", "localPosition.y", {{0, 0}, {1, 1}})}))})}));
  for (int i = 1; i <= 2; ++i) {
    // Plays the part of other code that moves the object between frames. It writes x and z but
    // passes y through, as y belongs to the clip: two frames bring it to 0.5, while x and z stay
    // as last written here.
    object.GetTransform().SetLocalPosition({static_cast<float>(i), object.GetTransform().LocalPosition().y, 7.0f});
    Frames(1);
  }
  EXPECT_EQ(object.GetTransform().LocalPosition(), Vec3(2.0f, 0.5f, 7.0f));
}

TEST_F(AnimPose, PropertiesTheStateDoesNotAnimateReturnToRest) {
  // Set before the animator is added, since the value found then is the rest value that comes back
  // later.
  child.GetTransform().SetLocalPosition({0, 3, 0});
  Animator& a = Animate(Controller(
      {}, {Layer("Base",
                 {State("Up", Clip(1.0f, true, {Linear("child", "localPosition.y", {{0, 10}})})), State("Still")})}));
  Frames(1);
  EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().y, 10.0f);
  a.Play("Still");
  Frames(1);
  EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().y, 3.0f);
}

struct BlendCase {
  const char* name;
  float upperWeight;
  float transitionProgress;  // of the base layer's A -> B, 0 when none
  float expected;
};

// The base layer is blended first, then the upper layer is laid over it by its weight. For "both",
// the base is halfway from 0 to 8, which is 4, and half of the way from 4 to 20 gives 12. With the
// base at 0, the same weight gives 10.
TEST_F(AnimPose, TransitionsAndLayersBlendByTheirShare) {
  // Base: A holds x at 0, B at 8 (y at 4 in A only). Upper: x at 20.
  const BlendCase cases[] = {
      {"base only", 0.0f, 0.0f, 0.0f},
      {"half of the upper layer", 0.5f, 0.0f, 10.0f},
      {"halfway through the transition", 0.0f, 0.5f, 4.0f},
      {"both", 0.5f, 0.5f, 12.0f},
  };
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& holder = runtime.CreateObject(c.name);
    Animator& a = holder.AddComponent<Animator>();
    auto controller = Controller(
        {Parameter("go", AnimatorParameterType::Trigger)},
        {Layer("Base", {State("A",
                              Clip(1.0f, true,
                                   {Linear("", "localPosition.x", {{0, 0}}), Linear("", "localPosition.y", {{0, 4}})}),
                              {On("B", {{"go"}}, 1.0f)}),
                        State("B", Clip(1.0f, true, {Linear("", "localPosition.x", {{0, 8}})}))}),
         Layer("Upper", {State("Lift", Clip(1.0f, true, {Linear("", "localPosition.x", {{0, 20}})}))}, c.upperWeight)});
    a.SetController(controller);
    Frames(1);
    // The progress only decides whether the transition is started. The frames below are fixed and
    // end at 0.5, so a case with another progress would need a different number of frames.
    if (c.transitionProgress > 0.0f) {
      a.SetTrigger("go");
      Frames(1);                                                       // the transition starts
      Frames(2);                                                       // 0.5 s of 1 s
      // B does not animate y, so its half falls to the rest value: 4 * 0.5 + 0 * 0.5 = 2. The
      // upper layer does not animate y either, so this holds for both of its weights.
      EXPECT_FLOAT_EQ(holder.GetTransform().LocalPosition().y, 2.0f);  // A's share only, over the rest value 0
    }
    EXPECT_FLOAT_EQ(holder.GetTransform().LocalPosition().x, c.expected);
    runtime.Destroy(holder);
  }
}

// The two broken curves come first in the clip, so the last one plays only if binding carries on
// after a failure. The counts show that a warning is not repeated for the same curve.
TEST_F(AnimPose, AMissingObjectOrPropertyIsAWarningAndTheRestStillPlays) {
  Animate(Controller({}, {Layer("Base", {State("Play", Clip(1.0f, true,
                                                            {Linear("nobody", "localPosition.x", {{0, 1}}),
                                                             Linear("child", "glow", {{0, 1}}),
                                                             Linear("child", "localPosition.x", {{0, 5}})}))})}));
  Frames(1);
  EXPECT_EQ(test_support::CountLog(LogLevel::Warning, "\"nobody\", which is not below it"), 1);
  EXPECT_EQ(test_support::CountLog(LogLevel::Warning, "animates \"glow\""), 1);
  EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().x, 5.0f);
}

TEST_F(AnimPose, ADestroyedChildIsSkipped) {
  Animate(Controller({}, {Layer("Base", {State("Play", Clip(1.0f, true,
                                                            {Linear("child", "localPosition.x", {{0, 0}, {1, 1}}),
                                                             Linear("", "localPosition.x", {{0, 0}, {1, 1}})}))})}));
  Frames(1);
  runtime.Destroy(child);
  Frames(2);  // the child's memory is gone after the first of these frames
  EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 0.75f);
}

/// Records the events it receives.
class EventProbe final : public Component, public AnimationEventReceiver {
 public:
  // Appends the frame number, so "half@2" means that the event "half" came in the second frame.
  // Expected lists can then check order and timing together.
  void OnAnimationEvent(const AnimationEvent& event) override {
    received.push_back(event.function + "@" + std::to_string(GetRuntime().GetClock().FrameCount()));
  }
  std::vector<std::string> received;
};

AnimationEvent Event(float time, std::string function) {
  AnimationEvent e;
  e.time = time;
  e.function = std::move(function);
  return e;
}

// The events are listed out of time order, yet must arrive in the order they are played. The one
// at 0 fires in the first frame and again in frame 4, where 1.0 s wraps round to the start; the
// one at 0.5 fires at 0.5 s and 1.5 s, in frames 2 and 6. Both receivers on the object get the
// full sequence.
TEST_F(AnimClipEvents, FireWhenTheClipPlaysPastThemOncePerLoop) {
  EventProbe& first = object.AddComponent<EventProbe>();
  EventProbe& second = object.AddComponent<EventProbe>();
  Animate(Controller(
      {}, {Layer("Base", {State("Loop", Clip(1.0f, true, {}, {Event(0.5f, "half"), Event(0.0f, "start")}))})}));
  Frames(6);
  const std::vector<std::string> expected{"start@1", "half@2", "start@4", "half@6"};
  EXPECT_EQ(first.received, expected);
  EXPECT_EQ(second.received, expected);
}

TEST_F(AnimClipEvents, ALongStepFiresEveryLoopItCrossesAndAClipThatEndsFiresOnce) {
  EventProbe& probe = object.AddComponent<EventProbe>();
  Animator& a = Animate(Controller({}, {Layer("Base", {State("Loop", Clip(0.25f, true, {}, {Event(0.125f, "tick")})),
                                                       State("Once", Clip(0.5f, false, {}, {Event(0.5f, "end")}))})}));
  // A single step of 0.75 s covers three loops of 0.25 s, passing the event at 0.125, 0.375 and
  // 0.625 s.
  Frames(1, 0.75);
  EXPECT_EQ(probe.received.size(), 3u);
  probe.received.clear();
  a.Play("Once");
  // The long step was frame 1, so Once reaches its end at 0.5 s in frame 3. An event right at the
  // end still fires, and the two frames after it must not repeat it.
  Frames(4);
  EXPECT_EQ(probe.received, (std::vector<std::string>{"end@3"}));
}

// The transition lasts 1 s, so A is still fading out when B's event is due. A has already passed
// its own event by then and does not send it again.
TEST_F(AnimClipEvents, BothStatesOfATransitionSendTheirs) {
  EventProbe& probe = object.AddComponent<EventProbe>();
  Animator& a = Animate(
      Controller({Parameter("go", AnimatorParameterType::Trigger)},
                 {Layer("Base", {State("A", Clip(1.0f, true, {}, {Event(0.5f, "a")}), {On("B", {{"go"}}, 1.0f)}),
                                 State("B", Clip(1.0f, true, {}, {Event(0.25f, "b")}))})}));
  Frames(1);
  a.SetTrigger("go");
  Frames(1);  // A at 0.5: "a"; B starts at 0
  Frames(1);  // B at 0.25: "b"
  EXPECT_EQ(probe.received, (std::vector<std::string>{"a@2", "b@3"}));
}

}  // namespace
}  // namespace engine::anim_test
