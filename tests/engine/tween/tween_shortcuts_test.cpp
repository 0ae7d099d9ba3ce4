/*
 * Checks the tweens that act on a scene object's transform: moves, scales and rotations, in local
 * and world space, whole or along one axis. A table pairs each call with a way to read the pose
 * and the values due at half time and at the end. Two further tests cover single-axis writes next
 * to other movement and the direction a rotation takes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/scene_object.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

class TweenShortcuts : public TweenFixture {};

// Components are compared with a tolerance because world poses pass through the parent's rotation,
// which is not exact in floats.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct ShortcutCase {
  const char* name;
  std::function<void(Tweens&, SceneObject&)> start;
  // Picks the part of the pose the tween changes, in the space its target is given in. A world
  // move is read as a world position, which here starts at (12, 0, 0), because the parent's turn
  // carries local z 2 onto world x.
  std::function<Vec3(const Transform&)> read;
  Vec3 half;
  Vec3 end;
};

// The moved object sits at local (0, 0, 2) under a parent at (10, 0, 0) turned 90 degrees about y.
TEST_F(TweenShortcuts, TransformTweensStartFromThePoseTheyFind) {
  const TweenOptions linear{.ease = Ease::Linear};
  const ShortcutCase cases[] = {
      {"local move",
       [&](Tweens& t, SceneObject& o) {
         t.LocalMove(o, {4, 0, 2}, 1.0f, linear);
       },
       [](const Transform& t) { return t.LocalPosition(); },
       {2, 0, 2},
       {4, 0, 2}},
      {"local move y",
       [&](Tweens& t, SceneObject& o) { t.LocalMoveAxis(o, Axis::Y, 4.0f, 1.0f, linear); },
       [](const Transform& t) { return t.LocalPosition(); },
       {0, 2, 2},
       {0, 4, 2}},
      {"world move",
       [&](Tweens& t, SceneObject& o) {
         t.Move(o, {10, 0, 4}, 1.0f, linear);
       },
       [](const Transform& t) { return t.Position(); },
       {11, 0, 2},
       {10, 0, 4}},
      {"world move z",
       [&](Tweens& t, SceneObject& o) { t.MoveAxis(o, Axis::Z, 4.0f, 1.0f, linear); },
       [](const Transform& t) { return t.Position(); },
       {12, 0, 2},
       {12, 0, 4}},
      {"scale",
       [&](Tweens& t, SceneObject& o) {
         t.Scale(o, {3, 3, 3}, 1.0f, linear);
       },
       [](const Transform& t) { return t.LocalScale(); },
       {2, 2, 2},
       {3, 3, 3}},
      {"scale y",
       [&](Tweens& t, SceneObject& o) { t.ScaleAxis(o, Axis::Y, 0.0f, 1.0f, linear); },
       [](const Transform& t) { return t.LocalScale(); },
       {1, 0.5f, 1},
       {1, 0, 1}},
      {"local rotate",
       [&](Tweens& t, SceneObject& o) {
         t.LocalRotate(o, EulerDegrees({0, 90, 0}), 1.0f, linear);
       },
       [](const Transform& t) { return t.LocalEulerAngles(); },
       {0, 45, 0},
       {0, 90, 0}},
  };
  for (const ShortcutCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new pair of objects, so the end pose of one is not the start of the next.
    SceneObject& parent = runtime.CreateObject("parent");
    parent.GetTransform().SetLocalPose({10, 0, 0}, EulerDegrees({0, 90, 0}));
    SceneObject& object = runtime.CreateChild(parent, "object");
    object.GetTransform().SetLocalPosition({0, 0, 2});
    c.start(tweens, object);
    // Two frames make 0.5 of the 1 second tween. The world move is then halfway from (12, 0, 0) to
    // (10, 0, 4), at (11, 0, 2).
    Frames(2, 0.25);
    ExpectNear(c.read(object.GetTransform()), c.half);
    Frames(2, 0.25);
    ExpectNear(c.read(object.GetTransform()), c.end);
    runtime.Destroy(parent);
  }
}

TEST_F(TweenShortcuts, AxisTweensLeaveTheOtherAxesToOthers) {
  SceneObject& object = runtime.CreateObject("object");
  tweens.LocalMoveAxis(object, Axis::Y, 4.0f, 1.0f, {.ease = Ease::Linear});
  for (int i = 1; i <= 4; ++i) {
    // Moves x between tween steps and hands y back as read, so the tween's progress is kept. A
    // tween writing all three axes would pull x back to its start, and the final x would not be 4.
    object.GetTransform().SetLocalPosition({static_cast<float>(i), object.GetTransform().LocalPosition().y, 0});
    Frames(1, 0.25);
  }
  ExpectNear(object.GetTransform().LocalPosition(), {4, 4, 0});
}

TEST_F(TweenShortcuts, RotationTakesTheShortWayRound) {
  SceneObject& object = runtime.CreateObject("object");
  object.GetTransform().SetRotation(EulerDegrees({0, 170, 0}));
  // -170 is the same heading as 190, only 20 degrees on from 170. Blending the raw angles would
  // sweep 340 degrees through 0 instead.
  tweens.Rotate(object, EulerDegrees({0, -170, 0}), 1.0f, {.ease = Ease::Linear});
  Frames(2, 0.25);
  // Halfway is 180 degrees, not 0: forward points down -z.
  ExpectNear(object.GetTransform().Forward(), {0, 0, -1});
}

}  // namespace
}  // namespace engine
