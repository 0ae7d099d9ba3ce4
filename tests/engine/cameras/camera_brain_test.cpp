/*
 * Checks how the camera brain picks a live virtual camera and moves the real camera to it. A test
 * places shots with a priority and a position, steps frames, then reads the live camera's name,
 * the blend weight and the position shown. The expected numbers rest on the fixture's frame of
 * 0.25 s and a default blend that is linear over 1 s, so one frame is a quarter of a blend.
 * Selection takes effect on a frame, which is why tests step one after each change before looking.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/engine/cameras/camera_fixture.h"

namespace {

using camera_test::CameraFixture;
using camera_test::CameraWorld;
using camera_test::Near;
using engine::CameraBlendStyle;
using engine::Vec3;
using engine::VirtualCamera;

struct CamerasBrain : CameraFixture {};

TEST(CamerasBrainTable, Selection) {
  using Shots = std::map<std::string, VirtualCamera*>;
  struct Case {
    const char* name;
    std::function<void(CameraWorld&, Shots&)> act;
    std::string live;
  };
  // Each case starts with a at 10, b at 20 and c at 15, activated in that order, so b is live
  // until the action changes something.
  const std::vector<Case> cases = {
      {"highest priority wins", [](CameraWorld&, Shots&) {}, "b"},
      {"equal priority: the one activated last", [](CameraWorld&, Shots& s) { s["c"]->priority = 20; }, "c"},
      {"reactivating makes it the latest",
       [](CameraWorld&, Shots& s) {
         // Priority 20 only ties with b, which was activated later and would stay live. Switching
         // a off and on makes it the latest and breaks the tie.
         s["a"]->priority = 20;
         s["a"]->Owner().SetActive(false);
         s["a"]->Owner().SetActive(true);
       },
       "a"},
      {"deactivating the live camera falls back to the next",
       [](CameraWorld&, Shots& s) { s["b"]->Owner().SetActive(false); }, "c"},
      {"a destroyed live camera is dropped at once",
       [](CameraWorld& t, Shots& s) { t.runtime.Destroy(s["b"]->Owner()); }, "c"},
      {"a disabled camera is no candidate", [](CameraWorld&, Shots& s) { s["b"]->SetEnabled(false); }, "c"},
      {"an inactive parent hides the camera",
       [](CameraWorld& t, Shots& s) {
         // The shot's own object stays switched on; only its parent is off, so selection has to
         // look at the whole chain of parents.
         engine::SceneObject& rig = t.runtime.CreateObject("rig");
         s["b"]->GetTransform().SetParent(&rig.GetTransform());
         rig.SetActive(false);
       },
       "c"},
      {"priority raised at run time", [](CameraWorld&, Shots& s) { s["a"]->priority = 99; }, "a"},
      {"nothing active: no live camera",
       [](CameraWorld&, Shots& s) {
         for (auto& [name, shot] : s) shot->Owner().SetActive(false);
       },
       "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each row, since the actions destroy and switch off objects. One frame runs
    // before the action so that there is already a live camera to replace.
    CameraWorld fixture;
    Shots shots;
    shots["a"] = &fixture.Shot("a", 10, Vec3(0.0f));
    shots["b"] = &fixture.Shot("b", 20, Vec3(1.0f));
    shots["c"] = &fixture.Shot("c", 15, Vec3(2.0f));
    fixture.Frames(1);
    c.act(fixture, shots);
    fixture.Frames(1);
    EXPECT_EQ(fixture.LiveName(), c.live);
  }
}

TEST_F(CamerasBrain, NoLiveCameraLeavesTheCameraWhereItWas) {
  VirtualCamera& a = Shot("a", 10, Vec3(3.0f, 0.0f, 0.0f));
  Frames(1);
  EXPECT_TRUE(Near(Shown(), Vec3(3.0f, 0.0f, 0.0f)));
  a.Owner().SetActive(false);
  Frames(2);
  EXPECT_EQ(brain->ActiveCamera(), nullptr);
  EXPECT_TRUE(Near(Shown(), Vec3(3.0f, 0.0f, 0.0f)));
}

// The child's priority of 50 is the highest throughout, yet it must not win while its mixer is
// enabled. The mixer competes with its own priority: 5 loses to 10 and 11 wins.
TEST_F(CamerasBrain, MixedChildrenAreNoCandidates) {
  engine::SceneObject& mixObject = runtime.CreateObject("mix");
  engine::MixingCamera& mix = mixObject.AddComponent<engine::MixingCamera>();
  mix.priority = 5;
  Shot("child", 50, Vec3(0.0f), &mixObject);
  Shot("other", 10, Vec3(1.0f));
  Frames(1);
  EXPECT_EQ(LiveName(), "other");
  mix.priority = 11;
  Frames(1);
  EXPECT_EQ(LiveName(), "mix");
  mix.SetEnabled(false);
  Frames(1);
  EXPECT_EQ(LiveName(), "child") << "without an active mixer the child is a camera of its own";
}

TEST_F(CamerasBrain, BlendsFromTheOutgoingCameraOverItsDuration) {
  VirtualCamera& a = Shot("a", 10, Vec3(0.0f));
  Frames(1);
  EXPECT_TRUE(Near(Shown(), Vec3(0.0f))) << "the first live camera is cut to";
  EXPECT_FALSE(brain->IsBlending());

  Shot("b", 20, Vec3(10.0f, 0.0f, 0.0f));
  // Weight and position are checked together: after one frame the weight is 0.25 and the camera
  // stands at 2.5 on the way to 10.
  for (float expected : {2.5f, 5.0f, 7.5f}) {
    Frames(1);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->BlendWeight(), expected / 10.0f);
    EXPECT_TRUE(Near(Shown(), Vec3(expected, 0.0f, 0.0f)));
  }
  // The outgoing camera is still active: the blend follows it as it moves.
  a.GetTransform().SetPosition(Vec3(4.0f, 0.0f, 0.0f));
  // Half a frame takes the weight from 0.75 to 0.875. With the start moved to 4, the position is 4
  // + 6 * 0.875 = 9.25.
  runtime.Frame(0.125);
  EXPECT_TRUE(Near(Shown(), Vec3(4.0f + (10.0f - 4.0f) * 0.875f, 0.0f, 0.0f)));
  runtime.Frame(0.125);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_TRUE(Near(Shown(), Vec3(10.0f, 0.0f, 0.0f)));
}

TEST_F(CamerasBrain, AnOutgoingCameraSwitchedOffBlendsFromWhereItWas) {
  VirtualCamera& a = Shot("a", 10, Vec3(0.0f));
  Frames(1);
  a.Owner().SetActive(false);
  a.GetTransform().SetPosition(Vec3(-100.0f));  // moving it now changes nothing
  // Equal priority is enough here, because a is no longer a candidate. After two frames the camera
  // is halfway from 0 to 10; had the blend followed a to -100, x would be -45.
  Shot("b", 10, Vec3(10.0f, 0.0f, 0.0f));
  Frames(2);
  EXPECT_TRUE(Near(Shown(), Vec3(5.0f, 0.0f, 0.0f)));
}

TEST_F(CamerasBrain, ASwitchMidBlendStartsFromWhatIsShown) {
  Shot("a", 10, Vec3(0.0f));
  Frames(1);
  VirtualCamera& b = Shot("b", 20, Vec3(10.0f, 0.0f, 0.0f));
  Frames(2);
  EXPECT_TRUE(Near(Shown(), Vec3(5.0f, 0.0f, 0.0f)));
  Shot("c", 30, Vec3(5.0f, 8.0f, 0.0f));
  b.GetTransform().SetPosition(Vec3(20.0f, 0.0f, 0.0f));  // no effect: the start is frozen
  // The second blend starts from the position shown, (5, 0, 0), and not from b. Halfway to (5, 8,
  // 0) is (5, 4, 0), whatever b does meanwhile.
  Frames(2);
  EXPECT_TRUE(Near(Shown(), Vec3(5.0f, 4.0f, 0.0f)));
}

TEST_F(CamerasBrain, AuthoredBlendsByCameraNames) {
  auto table = std::make_shared<engine::CameraBlendTable>();
  auto blend = [](float seconds) { return engine::CameraBlend{CameraBlendStyle::Linear, seconds, {}}; };
  // "*" matches any name, but an exact pair goes before it. "start" to "run" fits three of these
  // rules and takes the 2 s of the exact one; "crash" to "run" takes its cut although the "*" rule
  // stands earlier in the list.
  table->rules = {{"start", "run", blend(2.0f)},
                  {"*", "run", blend(4.0f)},
                  {"start", "*", blend(8.0f)},
                  {"crash", "run", {CameraBlendStyle::Cut, 3.0f, {}}}};
  brain->customBlends = table;
  struct Case {
    const char* from;
    const char* to;
    float seconds;
  };
  // The last row fits no rule and falls back on the default blend of 1 s.
  const std::vector<Case> cases = {
      {"start", "run", 2.0f}, {"board", "run", 4.0f}, {"start", "board", 8.0f}, {"board", "shop", 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    EXPECT_FLOAT_EQ(brain->BlendFor(c.from, c.to).duration, c.seconds);
  }

  // The cut rule carries 3 s, which must be ignored. Under the "*" rule for "run" the brain would
  // still be blending after one frame.
  Shot("crash", 10, Vec3(0.0f));
  Frames(1);
  Shot("run", 20, Vec3(10.0f, 0.0f, 0.0f));
  Frames(1);
  EXPECT_FALSE(brain->IsBlending()) << "a cut rule switches at once";
  EXPECT_TRUE(Near(Shown(), Vec3(10.0f, 0.0f, 0.0f)));
}

TEST(CamerasBrainTable, CutAndZeroDurationSwitchAtOnce) {
  // Either condition alone is enough: a cut ignores its 2 s, and an eased blend of zero length has
  // nothing to run through.
  for (const engine::CameraBlend& cut : {engine::CameraBlend{CameraBlendStyle::Cut, 2.0f, {}},
                                         engine::CameraBlend{CameraBlendStyle::EaseInOut, 0.0f, {}}}) {
    CameraWorld fixture;
    fixture.brain->defaultBlend = cut;
    fixture.Shot("a", 10, Vec3(0.0f));
    fixture.Frames(1);
    fixture.Shot("b", 20, Vec3(10.0f, 0.0f, 0.0f));
    fixture.Frames(1);
    EXPECT_FALSE(fixture.brain->IsBlending());
    EXPECT_TRUE(Near(fixture.Shown(), Vec3(10.0f, 0.0f, 0.0f)));
  }
}

TEST_F(CamerasBrain, BlendHoldsStillAtTimeScaleZero) {
  Shot("a", 10, Vec3(0.0f));
  Frames(1);
  Shot("b", 20, Vec3(10.0f, 0.0f, 0.0f));
  Frames(1);
  runtime.GetClock().SetTimeScale(0.0f);
  // Frames go on but scaled time does not, so the weight stays at the 0.25 reached before. Back at
  // scale 1, three frames add the remaining 0.75.
  Frames(4);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_FLOAT_EQ(brain->BlendWeight(), 0.25f);
  EXPECT_TRUE(Near(Shown(), Vec3(2.5f, 0.0f, 0.0f)));
  runtime.GetClock().SetTimeScale(1.0f);
  Frames(3);
  EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CamerasBrain, DrivesTheLensOfTheCamera) {
  // Set before the first frame, so that this is the authored value the brain returns to after a
  // shot with its own lens.
  camera->fieldOfView = 60.0f;
  VirtualCamera& wide = Shot("wide", 10, Vec3(0.0f));
  wide.useLens = true;
  wide.lens = {.fieldOfView = 40.0f, .nearClip = 0.5f, .farClip = 200.0f};
  Frames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
  EXPECT_FLOAT_EQ(camera->farClip, 200.0f);

  Shot("plain", 20, Vec3(0.0f));  // no lens of its own: the camera's authored lens
  // Two frames are half of the blend: the field of view is midway between 40 and 60, and the far
  // clip of 600 is midway between 200 and the authored 1000.
  Frames(2);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f);
  EXPECT_FLOAT_EQ(camera->farClip, 600.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
  EXPECT_FLOAT_EQ(camera->nearClip, 0.3f);
}

TEST(CamerasBlendCurve, EveryStyleRunsFromZeroToOneWithoutGoingBack) {
  // The curve's end values, -1 and 2, lie outside the allowed range on purpose, to test the
  // clamping at the end.
  engine::CameraBlend custom{CameraBlendStyle::Custom, 1.0f,
                             engine::AnimationCurve({{0.0f, -1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}})};
  const std::vector<CameraBlendStyle> styles = {CameraBlendStyle::EaseInOut, CameraBlendStyle::EaseIn,
                                                CameraBlendStyle::EaseOut,   CameraBlendStyle::HardIn,
                                                CameraBlendStyle::HardOut,   CameraBlendStyle::Linear};
  for (CameraBlendStyle style : styles) {
    SCOPED_TRACE(static_cast<int>(style));
    const engine::CameraBlend blend{style, 1.0f, {}};
    EXPECT_FLOAT_EQ(blend.Weight(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(blend.Weight(1.0f), 1.0f);
    // Input outside the blend is held at its ends, so a frame that overshoots cannot push the
    // camera past its target.
    EXPECT_FLOAT_EQ(blend.Weight(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(blend.Weight(7.0f), 1.0f);
    float previous = 0.0f;
    // Steps of 0.05 compare neighbouring weights; equal ones pass, since a curve may be flat but
    // must not fall.
    for (int i = 1; i <= 20; ++i) {
      const float weight = blend.Weight(static_cast<float>(i) / 20.0f);
      EXPECT_GE(weight, previous);
      previous = weight;
    }
  }
  // Shapes relative to linear at a quarter of the way.
  const auto at = [](CameraBlendStyle style) { return engine::CameraBlend{style, 1.0f, {}}.Weight(0.25f); };
  // Together these lines order the curves at 0.25: HardIn, EaseIn, linear, EaseOut, HardOut, from
  // slowest start to fastest.
  EXPECT_LT(at(CameraBlendStyle::HardIn), at(CameraBlendStyle::EaseIn));
  EXPECT_LT(at(CameraBlendStyle::EaseIn), 0.25f);
  EXPECT_GT(at(CameraBlendStyle::EaseOut), 0.25f);
  EXPECT_GT(at(CameraBlendStyle::HardOut), at(CameraBlendStyle::EaseOut));
  EXPECT_FLOAT_EQ((engine::CameraBlend{CameraBlendStyle::EaseInOut, 1.0f, {}}.Weight(0.5f)), 0.5f);
  // A custom curve is clamped into 0..1.
  EXPECT_FLOAT_EQ(custom.Weight(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(custom.Weight(1.0f), 1.0f);
}

}  // namespace
