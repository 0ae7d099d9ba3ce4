/*
 * Checks how a strip of decorations is laid along joined splines, and which strips are accepted as
 * valid. A laying test passes a start spline and a position, a fraction of that spline's length,
 * to PositionElements. The call moves the strip's children onto the track, switches off those that
 * may not show, updates the position in place and returns the spline it ended on, or null when the
 * track ran out. That spline and position are the start for the next strip. The validity tests
 * need no track and look at the result of IsValidStrip together with the error it logs.
 */
#include "game/run/worlds/world_environment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/runtime.h"
#include "engine/splines/node.h"
#include "tests/engine/splines/spline_test_support.h"
#include "tests/support/log_capture.h"

namespace {

using engine::SceneObject;
using engine::SplineComputer;
using engine::Vec3;
using spline_test::MakeSpline;
using spline_test::PointsAt;

// Ties the last point of `from` to the first point of `to` through one node, so a walk that leaves
// `from` at its end goes on at the start of `to`.
void Join(engine::Runtime& runtime, SplineComputer& from, SplineComputer& to) {
  engine::Node& node = runtime.CreateObject("junction").AddComponent<engine::Node>();
  node.AddConnection(from, from.PointCount() - 1);
  node.AddConnection(to, 0);
}

// Compares world positions, not the local ones the tests author, and names the object when an axis
// is off.
void ExpectAt(const SceneObject& object, Vec3 expected) {
  const Vec3 position = object.GetTransform().Position();
  EXPECT_NEAR(position.x, expected.x, 1e-3f) << object.Name();
  EXPECT_NEAR(position.y, expected.y, 1e-3f) << object.Name();
  EXPECT_NEAR(position.z, expected.z, 1e-3f) << object.Name();
}

// A track along +z: `first` 0..10 joined to `second` 10..30, which ends without a junction.
struct StripLaying : testing::Test {
  // The runtime has to stay the first member: the initialisers below run in declaration order and
  // create their objects in it.
  engine::Runtime runtime;
  SplineComputer& first = MakeSpline(runtime, "first", PointsAt({{0, 0, 0}, {0, 0, 10}}));
  SplineComputer& second = MakeSpline(runtime, "second", PointsAt({{0, 0, 10}, {0, 0, 30}}));
  SceneObject& strip = runtime.CreateObject("strip");
  WorldEnvironment& environment = strip.AddComponent<WorldEnvironment>();

  void SetUp() override { Join(runtime, first, second); }

  SceneObject& Decoration(const std::string& name, Vec3 local) {
    SceneObject& child = runtime.CreateChild(strip, name);
    child.GetTransform().SetLocalPosition(local);
    return child;
  }
  // The end is a child of the strip like the decorations, and its local z sets how much track the
  // strip takes up.
  void SetEnd(float z) { environment.end = engine::Ref<SceneObject>(&Decoration("end", {0, 0, z})); }
};

TEST_F(StripLaying, DecorationsFollowTheTrackAcrossJunctions) {
  // Authored out of order: the strip is laid by local z.
  SceneObject& far = Decoration("far", {-2, 0, 15});
  SceneObject& near = Decoration("near", {1, 0.5f, 2});
  SceneObject& twin = Decoration("twin", {-1, 0, 2});
  SetEnd(20);
  double position = 0.0;
  // The end at z 20 uses all 10 units of `first` and 10 of the 20 in `second`, so `second` comes
  // back with position 10 / 20 = 0.5. Local x and y stay as offsets from the track.
  EXPECT_EQ(environment.PositionElements(&first, position, nullptr), &second);
  ExpectAt(near, {1, 0.5f, 2});
  ExpectAt(twin, {-1, 0, 2});  // same z, same track position
  ExpectAt(far, {-2, 0, 15});
  EXPECT_NEAR(position, 0.5, 1e-4);  // the end, 10 units into `second`
  EXPECT_TRUE(near.ActiveInHierarchy());
  EXPECT_TRUE(far.ActiveInHierarchy());
  // The end only marks where the strip stops, so it is switched off even though it lies on the
  // track.
  EXPECT_FALSE(environment.end->ActiveInHierarchy());
}

TEST_F(StripLaying, ConsecutiveStripsShareThePosition) {
  SetEnd(4);
  SceneObject& next = runtime.CreateObject("next strip");
  WorldEnvironment& nextEnvironment = next.AddComponent<WorldEnvironment>();
  SceneObject& mark = runtime.CreateChild(next, "mark");
  mark.GetTransform().SetLocalPosition({0, 0, 8});
  double position = 0.0;
  // The strip ends 4 units into `first`, which leaves the position at 4 / 10 = 0.4. The next strip
  // starts there, so its mark at local z 8 lands at 4 + 8 = 12, which is 2 units into `second`.
  // The next strip has no end set, and the spline its mark reached is returned.
  SplineComputer* spline = environment.PositionElements(&first, position, nullptr);
  EXPECT_EQ(nextEnvironment.PositionElements(spline, position, nullptr), &second);
  ExpectAt(mark, {0, 0, 12});
}

TEST_F(StripLaying, DecorationsPastTheTrackAreSwitchedOff) {
  struct Case {
    const char* what;
    float z;
    const SplineComputer* endSpline;
    bool shown;
  };
  // The whole track is 30 units long, so z 25 is on it and z 35 is not. Naming `second` as the end
  // spline cuts the usable track to the 10 units of `first`: z 15 is then past it, while z 8 still
  // shows.
  const Case cases[] = {
      {"on the track", 25, nullptr, true},
      {"past a spline without a junction", 35, nullptr, false},
      {"on the goal segment", 15, &second, false},
      {"before the goal segment", 8, &second, true},
  };
  SceneObject& decoration = Decoration("decoration", {0, 0, 0});
  SetEnd(40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one decoration and one end. Laying moves them and may switch them off, so
    // both are put back to their authored state before each call.
    decoration.SetActive(true);
    decoration.GetTransform().SetLocalPosition({0, 0, c.z});
    environment.end->GetTransform().SetLocalPosition({0, 0, 40});
    double position = 0.0;
    EXPECT_EQ(environment.PositionElements(&first, position, c.endSpline), nullptr);  // the end is past the track
    EXPECT_EQ(decoration.ActiveInHierarchy(), c.shown);
  }
}

TEST_F(StripLaying, DecorationsOnTheIslandAreSwitchedOff) {
  SceneObject& before = Decoration("before", {0, 0, 5});
  SceneObject& island = Decoration("island", {0, 0, 15});
  SetEnd(20);
  double position = 0.0;
  // The last argument tells for a spline whether it belongs to the island. Here that is `second`,
  // so the decoration at z 5 stays on and the one at z 15 goes off.
  environment.PositionElements(&first, position, nullptr,
                               [this](const SplineComputer& spline) { return &spline == &second; });
  EXPECT_TRUE(before.ActiveInHierarchy());
  EXPECT_FALSE(island.ActiveInHierarchy());
  // Being switched off does not stop the walk: the object is still moved to its place on the
  // track.
  ExpectAt(island, {0, 0, 15});
}

TEST_F(StripLaying, DecorationsFaceAlongTheTrackKeepingUpright) {
  // A climbing track heading +x: the decoration turns to +x but does not tilt.
  SplineComputer& slope = MakeSpline(runtime, "slope", PointsAt({{0, 0, 0}, {10, 5, 0}}));
  SceneObject& sign = Decoration("sign", {0, 0, 2});
  sign.GetTransform().SetLocalRotation(engine::AngleAxis(90.0f, engine::kUp));
  SetEnd(3);
  double position = 0.0;
  environment.PositionElements(&slope, position, nullptr);
  // The heading is the slope's direction with its climb dropped, (10, 5, 0) becoming +x, and the
  // sign's own 90 degree turn is kept on top of it. Both turns are about the up axis, so their
  // order makes no difference here.
  const engine::Quat expected = engine::AngleAxis(90.0f, engine::kUp) * engine::LookRotation({1, 0, 0}, engine::kUp);
  const engine::Quat actual = sign.GetTransform().Rotation();
  // A quaternion and its negative are the same rotation, so the dot product may come out as 1 or
  // -1.
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-4f);
}

TEST(StripWalk, ARingOfEmptySplinesEndsTheWalk) {
  // Two splines of zero length joined end to start both ways: the walk never
  // moves forward, so only the hop limit stops it.
  engine::Runtime runtime;
  SplineComputer& a = MakeSpline(runtime, "a", PointsAt({{0, 0, 0}, {0, 0, 0}}));
  SplineComputer& b = MakeSpline(runtime, "b", PointsAt({{0, 0, 0}, {0, 0, 0}}));
  Join(runtime, a, b);
  Join(runtime, b, a);
  SceneObject& strip = runtime.CreateObject("strip");
  WorldEnvironment& environment = strip.AddComponent<WorldEnvironment>();
  SceneObject& decoration = runtime.CreateChild(strip, "decoration");
  // One unit of track is needed to place this, and the ring has none to give, however often it is
  // walked.
  decoration.GetTransform().SetLocalPosition({0, 0, 1});
  double position = 0.0;
  EXPECT_EQ(environment.PositionElements(&a, position, nullptr), nullptr);
  EXPECT_FALSE(decoration.ActiveInHierarchy());
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "spline hops"));
}

// A bare strip without any splines, as the validity check reads only the strip's own children and
// its end.
struct StripCheck : testing::Test {
  engine::Runtime runtime;
  SceneObject& strip = runtime.CreateObject("strip");
  WorldEnvironment& environment = strip.AddComponent<WorldEnvironment>();
};

TEST_F(StripCheck, AStripMustEndAheadOfAllItsDecorations) {
  struct Case {
    const char* fault;  // nullptr: a valid strip
    float endZ;
    float decorationZ;
    bool endIsChild;
  };
  // A decoration level with the end, 10 and 10, is still valid, while 12 against 10 is not. In the
  // case with the end at 0 the decoration sits at -1, behind the end, so that only the end's own
  // position is at fault.
  const Case cases[] = {
      {nullptr, 10, 4, true},
      {nullptr, 10, 10, true},
      {"is not ahead of its start", 0, -1, true},
      {"lies past its end", 10, 12, true},
      {"is not one of its children", 10, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault ? c.fault : "valid");
    SceneObject& holder = c.endIsChild ? strip : runtime.CreateObject("elsewhere");
    SceneObject& end = runtime.CreateChild(holder, "end");
    end.GetTransform().SetLocalPosition({0, 0, c.endZ});
    SceneObject& decoration = runtime.CreateChild(strip, "decoration");
    decoration.GetTransform().SetLocalPosition({0, 0, c.decorationZ});
    environment.end = engine::Ref<SceneObject>(&end);
    // Drops the lines of earlier cases, so that the search below can only find what this case
    // logged. Expected errors are kept apart and are not touched by it.
    test_support::ClearLog();
    if (c.fault) test_support::ExpectErrorLog(c.fault);
    EXPECT_EQ(environment.IsValidStrip(), c.fault == nullptr);
    if (c.fault) {
      EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Error, c.fault));
    }
    // Each case brings its own pair of children. Both are removed and a frame is run, because a
    // decoration left over would be measured against the next case's end.
    runtime.Destroy(end);
    runtime.Destroy(decoration);
    runtime.Frame(0.0f);
  }
}

TEST_F(StripCheck, AStripWithoutEndIsRefused) {
  // Has to come before the check: an error line nobody announced fails the test the moment it is
  // logged. An unset end gives the same message as an end that belongs to another object.
  test_support::ExpectErrorLog("its end is not one of its children");
  EXPECT_FALSE(environment.IsValidStrip());
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Error, "its end is not one of its children"));
}

}  // namespace
