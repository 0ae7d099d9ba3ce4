/*
 * Lays decoration strips along a small joined track and checks where they land, when laying stops
 * and that a seed repeats its result. SetUp joins three splines through nodes and fills the world
 * with a short and a long strip; tests then call PathDressing::Lay, directly or through Dress. Lay
 * follows the joins from the first spline toward the goal, so the two failure tests change the
 * junction or the strip list beforehand.
 */
#include "game/run/worlds/path_dressing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/splines/node.h"
#include "tests/engine/splines/spline_test_support.h"
#include "tests/support/log_capture.h"

namespace {

using engine::SceneObject;
using engine::SplineComputer;
using spline_test::MakeSpline;
using spline_test::PointsAt;

// A track of two 50-unit splines along +z ending at a goal spline, and two strips
// ("short": 10 units, "long": 25 units) each with one decoration half-way.
struct PathDressingTrack : testing::Test {
  engine::Runtime runtime;
  SplineComputer& first = MakeSpline(runtime, "first", PointsAt({{0, 0, 0}, {0, 0, 50}}));
  SplineComputer& second = MakeSpline(runtime, "second", PointsAt({{0, 0, 50}, {0, 0, 100}}));
  SplineComputer& goal = MakeSpline(runtime, "goal", PointsAt({{0, 0, 100}, {0, 0, 120}}));
  WorldData world;

  void SetUp() override {
    Join(first, second);
    Join(second, goal);
    world.pathEnvironments = {Strip("short", 10), Strip("long", 25)};
  }

  // Ties the last point of one spline to point 0 of the next. The walk to the goal goes by these
  // nodes, not by ends that happen to touch.
  void Join(SplineComputer& from, SplineComputer& to) {
    engine::Node& node = runtime.CreateObject("junction").AddComponent<engine::Node>();
    node.AddConnection(from, from.PointCount() - 1);
    node.AddConnection(to, 0);
  }

  // The end child sets the strip's length and the decoration sits 2 units aside at half of it, so
  // a 25-unit strip has its decoration at 12.5.
  engine::Ref<SceneObject> Strip(const std::string& name, float length) {
    SceneObject& strip = runtime.CreateObject(name);
    runtime.CreateChild(strip, "decoration").GetTransform().SetLocalPosition({2, 0, length / 2});
    SceneObject& end = runtime.CreateChild(strip, "end");
    end.GetTransform().SetLocalPosition({0, 0, length});
    strip.AddComponent<WorldEnvironment>().end = engine::Ref<SceneObject>(&end);
    return engine::Ref<SceneObject>(&strip);
  }

  // The names of the strips laid under a fresh root, in order.
  std::vector<std::string> Dress(int seed, SceneObject*& root) {
    root = &runtime.CreateObject("Environment");
    // A new source per call restarts the sequence; sharing one would give the second dressing
    // other numbers.
    PelkoBase::SeededRandom random(seed);
    PathDressing::Lay(runtime, *root, world, &first, &goal, random);
    std::vector<std::string> names;
    for (const auto& strip : root->Children()) names.push_back(strip->Name());
    return names;
  }
};

TEST_F(PathDressingTrack, TheSameLevelNumberGivesTheSameDressing) {
  SceneObject* a = nullptr;
  SceneObject* b = nullptr;
  const auto once = Dress(7, a);
  EXPECT_EQ(Dress(7, b), once);
  ASSERT_EQ(a->ChildCount(), b->ChildCount());
  for (std::size_t i = 0; i < a->ChildCount(); ++i) {
    const auto& da = a->Child(i).Child(0).GetTransform().Position();
    const auto& db = b->Child(i).Child(0).GetTransform().Position();
    EXPECT_EQ(da, db);
  }
}

TEST_F(PathDressingTrack, StripsCoverTheTrackUpToTheGoal) {
  SceneObject* root = nullptr;
  Dress(3, root);
  float shown = 0.0f;
  int hidden = 0;
  for (const auto& strip : root->Children()) {
    const SceneObject& decoration = strip->Child(0);
    const float z = decoration.GetTransform().Position().z;
    if (decoration.ActiveInHierarchy()) {
      EXPECT_LE(z, 100.0f);  // never on the goal spline
      EXPECT_NEAR(decoration.GetTransform().Position().x, 2.0f, 1e-3f);
      shown = std::max(shown, z);
    } else {
      ++hidden;
    }
  }
  // Worst case with strips end to end: the last 25-unit strip starts just past 87.5, so its
  // decoration falls beyond 100 and is hidden; the one before it, also 25 long, has its decoration
  // 12.5 earlier, just past 75.
  EXPECT_GT(shown, 100.0f - 25.0f);  // the track is dressed to its end
  EXPECT_LE(hidden, 1);              // only the decoration of the last strip can fall past it
}

TEST_F(PathDressingTrack, ATrackThatNeverReachesItsGoalStops) {
  // The junction at the end of the second spline now leads back to the first.
  engine::Node* junction = second.GetNode(1);
  // The goal has to be disconnected, or the walk could still reach it. Afterwards the track runs
  // first, second, first without end, and the strip limit is what stops it.
  junction->RemoveConnection(goal, 0);
  junction->AddConnection(first, 0);
  world.pathEnvironments = {world.pathEnvironments[1]};
  SceneObject& root = runtime.CreateObject("Environment");
  PelkoBase::SeededRandom random(1);
  EXPECT_EQ(PathDressing::Lay(runtime, root, world, &first, &goal, random), PathDressing::MAX_STRIPS);
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Warning, "never reached its goal"));
}

TEST_F(PathDressingTrack, AnEntryThatIsNotAStripEndsTheDressing) {
  world.pathEnvironments = {engine::Ref<SceneObject>(&runtime.CreateObject("plain"))};
  SceneObject& root = runtime.CreateObject("Environment");
  PelkoBase::SeededRandom random(1);
  test_support::ExpectErrorLog("not a decoration strip");
  // Lay returns the number of strips laid; the plain object has no WorldEnvironment, so laying
  // ends before the first.
  EXPECT_EQ(PathDressing::Lay(runtime, root, world, &first, &goal, random), 0);
  EXPECT_TRUE(test_support::LogContains(engine::LogLevel::Error, "not a decoration strip"));
}

}  // namespace
