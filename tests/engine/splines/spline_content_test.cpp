/*
 * Checks splines as scene content: that the registry can find them by name, and that an
 * instantiated template keeps their settings and links. The first test registers the types and
 * looks up names in the registry. The second builds a small template with a track and a rider,
 * instantiates it elsewhere and compares the copy with what was set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/reflection.h"
#include "engine/scene/runtime.h"
#include "engine/splines/node.h"
#include "engine/splines/register_splines.h"
#include "engine/splines/spline_computer.h"
#include "engine/splines/spline_follower.h"
#include "engine/splines/spline_mesh.h"
#include "engine/splines/spline_positioner.h"
#include "tests/engine/splines/spline_test_support.h"

namespace {

using engine::Runtime;
using engine::SceneObject;
using engine::SplineComputer;
using engine::SplineFollower;
using engine::SplineType;
using engine::TypeInfo;
using spline_test::ExpectNear;
using spline_test::PointsAt;

TEST(SplinesContent, TypesAreRegisteredWithTheirFields) {
  engine::RegisterSplineTypes(engine::Registry());
  struct Case {
    const char* type;
    std::vector<const char*> fields;
  };
  // Names are plain strings looked up at run time, so renaming a registered type or field fails
  // here and not at compile time.
  const std::vector<Case> cases = {
      {"SplineComputer", {"points", "type", "closed", "sampleRate", "triggerGroups"}},
      {"Node", {"connections"}},
      {"SplineFollower", {"spline", "percent", "clipFrom", "clipTo", "motionOffset", "followSpeed", "follow"}},
      {"SplinePositioner", {"spline", "motionOffset", "placement", "distance"}},
      {"SplineMesh", {"spline", "offset", "channels"}},
  };
  for (const Case& c : cases) {
    const TypeInfo* type = engine::Registry().Find(c.type);
    // Has to stop the test on null, because the lines below dereference the type.
    ASSERT_NE(type, nullptr) << c.type;
    EXPECT_FALSE(type->IsAbstract()) << c.type;
    for (const char* field : c.fields) EXPECT_NE(type->FindField(field), nullptr) << c.type << "." << field;
  }
  EXPECT_EQ(engine::EnumNames<SplineType>::Make().ValueOf("CatmullRom"), 1);
}

TEST(SplinesContent, InstantiateClonesSplinesAndTheirUsers) {
  Runtime runtime;
  SceneObject& piece = runtime.CreateObject("piece", &runtime.Templates());
  SplineComputer& track = runtime.CreateChild(piece, "track").AddComponent<SplineComputer>();
  track.SetPoints(PointsAt({{0, 0, 0}, {0, 0, 6}, {6, 0, 6}}));
  track.SetType(SplineType::CatmullRom);
  track.SetSampleRate(20);
  SplineFollower& rider = runtime.CreateChild(piece, "rider").AddComponent<SplineFollower>();
  // A link between two children of the same template; the copy must point at its own track, not at
  // this one.
  rider.SetSpline(&track);
  rider.SetFollowSpeed(4);
  rider.SetPercent(0.5);
  rider.SetMotionOffset({1, 0});

  // The template's track spans x from about 0 to 6, so moving the copy to x = 100 keeps the two
  // tracks far apart.
  SceneObject& clone = runtime.Instantiate(piece, {.worldPose = true, .position = {100, 0, 0}});
  auto* clonedTrack = clone.Find("track")->GetComponent<SplineComputer>();
  auto* clonedRider = clone.Find("rider")->GetComponent<SplineFollower>();
  ASSERT_NE(clonedTrack, nullptr);
  ASSERT_NE(clonedRider, nullptr);
  EXPECT_EQ(clonedTrack->Type(), SplineType::CatmullRom);
  EXPECT_EQ(clonedTrack->SampleRate(), 20);
  ASSERT_EQ(clonedTrack->PointCount(), 3);
  EXPECT_EQ(clonedRider->Spline(), clonedTrack);
  EXPECT_FLOAT_EQ(clonedRider->FollowSpeed(), 4.0f);
  EXPECT_DOUBLE_EQ(clonedRider->Percent(), 0.5);
  // Placed on the clone's own spline as it woke, offset included.
  const engine::SplineSample s = clonedTrack->Evaluate(0.5);
  // The motion offset is {1, 0}, one unit to the right and none up, hence the sample position plus
  // one Right().
  ExpectNear(clonedRider->GetTransform().Position(), s.position + s.Right(), 1e-4f);
  // Rules out a sample taken from the template's track, whose x stays far below 99.
  EXPECT_GT(s.position.x, 99.0f);
}

}  // namespace
