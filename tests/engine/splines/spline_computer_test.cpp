/*
 * Checks the geometry of a spline: evaluating positions and axes, measuring arc length, travelling
 * a distance and following the transform of its object. A percent here is a share of the length,
 * not of the curve parameter or the point index, and evaluation, CalculateLength and Travel must
 * agree on that. The groups build splines through shared helpers and compare them with values
 * worked out by hand or with a path walked in fine steps. Changes to points, type, sample rate or
 * transform need no explicit rebuild call before the next query. Bad input such as NaN, a wrong
 * index or a shape without length must give a defined answer.
 */
#include "engine/splines/spline_computer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "tests/engine/splines/spline_test_support.h"
#include "tests/support/log_capture.h"

namespace {

using engine::EulerDegrees;
using engine::Runtime;
using engine::SceneObject;
using engine::SplineComputer;
using engine::SplineDirection;
using engine::SplinePoint;
using engine::SplineSample;
using engine::SplineType;
using engine::Vec3;
using spline_test::BezierCircle;
using spline_test::ExpectNear;
using spline_test::MakeLine;
using spline_test::MakeSpline;
using spline_test::PointsAt;

struct SplinesEvaluate : testing::Test {
  Runtime runtime;
};

// Compares samples with hand-worked positions and directions. On the bent line the length is 20,
// so 0.75 means 15 units: 10 on the first leg and 5 on the second, which is (5, 0, 10) heading
// along +x.
TEST_F(SplinesEvaluate, EndsAndMiddle) {
  struct Case {
    const char* name;
    SplineType type;
    std::vector<SplinePoint> points;
    double percent;
    Vec3 position;
    Vec3 forward;
  };
  // Tangents are offsets from their point, so the handles lie at (0, 0, 5) and (10, 0, 5). The
  // cubic's midpoint is (P0 + 3 H0 + 3 H1 + P3) / 8: x = (30 + 10) / 8 = 5 and z = (15 + 15 + 10)
  // / 8 = 5. Its direction there is (20, 0, 10), the same as (2, 0, 1).
  const std::vector<SplinePoint> sCurve = {
      {.position = {0, 0, 0}, .tangentOut = {0, 0, 5}},
      {.position = {10, 0, 10}, .tangentIn = {0, 0, -5}},
  };
  const std::vector<Case> cases = {
      {"line start", SplineType::Linear, PointsAt({{0, 0, 0}, {0, 0, 10}}), 0.0, {0, 0, 0}, {0, 0, 1}},
      {"line middle", SplineType::Linear, PointsAt({{0, 0, 0}, {0, 0, 10}}), 0.5, {0, 0, 5}, {0, 0, 1}},
      {"line end", SplineType::Linear, PointsAt({{0, 0, 0}, {0, 0, 10}}), 1.0, {0, 0, 10}, {0, 0, 1}},
      {"bent line, second leg",
       SplineType::Linear,
       PointsAt({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}),
       0.75,
       {5, 0, 10},
       {1, 0, 0}},
      {"catmull-rom middle point",
       SplineType::CatmullRom,
       PointsAt({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}),
       0.5,
       {0, 0, 10},
       {0, 0, 1}},
      {"bezier start", SplineType::Bezier, sCurve, 0.0, {0, 0, 0}, {0, 0, 1}},
      {"bezier middle (symmetric curve)", SplineType::Bezier, sCurve, 0.5, {5, 0, 5}, glm::normalize(Vec3(2, 0, 1))},
      {"bezier end", SplineType::Bezier, sCurve, 1.0, {10, 0, 10}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SplineComputer& spline = MakeSpline(runtime, c.name, c.points, c.type);
    const SplineSample s = spline.Evaluate(c.percent);
    // Position and direction get wide tolerances because a curve is approximated by samples. The
    // axis checks below compare parts of one sample with each other and can be much tighter.
    ExpectNear(s.position, c.position, 0.05f, c.name);
    ExpectNear(s.forward, c.forward, 0.02f, c.name);
    EXPECT_DOUBLE_EQ(s.percent, c.percent) << c.name;
    ExpectNear(s.Rotation() * engine::kForward, s.forward, 1e-4f, c.name);
    ExpectNear(s.Rotation() * engine::kUp, s.up, 1e-4f, c.name);
    // This fixes the handedness: with up = +y and forward = +z, the cross product gives right =
    // +x.
    ExpectNear(s.Right(), glm::cross(s.up, s.forward), 1e-4f, c.name);
  }
}

TEST_F(SplinesEvaluate, PointPercentsLandOnThePoints) {
  // Unevenly spaced points: the percent of a point is its share of the length, not its index.
  const std::vector<SplinePoint> points = {
      {.position = {0, 0, 0}, .tangentOut = {0, 0, 1}},
      {.position = {0, 2, 3}, .tangentIn = {0, 0, -1}, .tangentOut = {0, 0, 1}},
      {.position = {4, 0, 20}, .tangentIn = {-3, 0, -2}, .tangentOut = {3, 0, 2}},
      {.position = {6, 1, 21}, .tangentIn = {-1, 0, 0}},
  };
  for (SplineType type : {SplineType::Bezier, SplineType::CatmullRom, SplineType::Linear}) {
    for (bool closed : {false, true}) {
      SplineComputer& spline = MakeSpline(runtime, "uneven", points, type, closed);
      // A moved and turned object makes the comparison below cover world positions; with an
      // identity pose a mix-up of local and world space would go unnoticed.
      spline.GetTransform().SetPose({1, 2, 3}, EulerDegrees({0, 30, 0}));
      // Starts below the range so that point 0, whose percent is 0, also passes the strict
      // comparison.
      double previous = -1.0;
      for (int i = 0; i < spline.PointCount(); ++i) {
        const double percent = spline.GetPointPercent(i);
        const std::string what = "type " + std::to_string(static_cast<int>(type)) + " closed " +
                                 std::to_string(closed) + " point " + std::to_string(i);
        // Percents must rise strictly from point to point. On a closed spline the leg back to
        // point 0 adds length after the last point, so that point lies before 1.0.
        EXPECT_GT(percent, previous) << what;
        ExpectNear(spline.EvaluatePosition(percent), spline.PointWorldPosition(i), 1e-3f, what);
        previous = percent;
      }
      EXPECT_DOUBLE_EQ(spline.GetPointPercent(0), 0.0);
    }
  }
}

// Authored normals need not have unit length: (0, 2, 0) must come out as (0, 1, 0).
TEST_F(SplinesEvaluate, UpFollowsTheAuthoredNormals) {
  std::vector<SplinePoint> points = PointsAt({{0, 0, 0}, {0, 0, 10}});
  points[0].normal = {1, 1, 0};  // banked 45 degrees to the right
  points[1].normal = {0, 2, 0};  // level, not unit length
  SplineComputer& spline = MakeSpline(runtime, "banked", points);
  ExpectNear(spline.Evaluate(0.0).up, glm::normalize(Vec3(1, 1, 0)), 1e-4f);
  ExpectNear(spline.Evaluate(1.0).up, {0, 1, 0}, 1e-4f);
  // A quarter turn about y takes +x to -z, so the banked normal (1, 1, 0) becomes (0, 1, -1)
  // before scaling to unit length, while the level normal stays as it was.
  spline.GetTransform().SetRotation(EulerDegrees({0, 90, 0}));
  // The normals turn with the object.
  ExpectNear(spline.Evaluate(1.0).up, {0, 1, 0}, 1e-4f);
  ExpectNear(spline.Evaluate(0.0).up, glm::normalize(Vec3(0, 1, -1)), 1e-4f);
}

// These shapes leave a direction or an up vector undefined somewhere: no handles, coinciding
// points, normals parallel to the path or of zero length. Normalizing such a vector directly would
// give NaN, so the spline has to fall back to some valid pair of axes. The test fixes only that
// they are unit length and at right angles, not which way they point.
TEST_F(SplinesEvaluate, DegenerateShapesStillGiveUnitRightAngledAxes) {
  struct Case {
    const char* name;
    SplineType type;
    std::vector<SplinePoint> points;
  };
  std::vector<SplinePoint> zeroNormals = PointsAt({{0, 0, 0}, {3, 0, 4}});
  for (SplinePoint& p : zeroNormals) p.normal = Vec3(0);
  const std::vector<Case> cases = {
      {"bezier without handles stops at its ends", SplineType::Bezier, PointsAt({{0, 0, 0}, {0, 0, 10}, {5, 0, 12}})},
      {"repeated point", SplineType::CatmullRom, PointsAt({{0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {0, 0, 10}})},
      {"vertical climb along the normals", SplineType::Linear, PointsAt({{0, 0, 0}, {0, 10, 0}})},
      {"zero normals", SplineType::Linear, zeroNormals},
      {"single point", SplineType::Bezier, PointsAt({{1, 2, 3}})},
      {"all points in one place", SplineType::CatmullRom, PointsAt({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}})},
  };
  for (const Case& c : cases) {
    SplineComputer& spline = MakeSpline(runtime, c.name, c.points, c.type);
    // Steps of 0.025 include both ends, where missing handles and coinciding points matter.
    for (int k = 0; k <= 40; ++k) {
      const SplineSample s = spline.Evaluate(k / 40.0);
      const std::string what = std::string(c.name) + " at " + std::to_string(k / 40.0);
      ASSERT_NEAR(glm::length(s.forward), 1.0f, 1e-4f) << what;
      ASSERT_NEAR(glm::length(s.up), 1.0f, 1e-4f) << what;
      ASSERT_NEAR(glm::dot(s.forward, s.up), 0.0f, 1e-4f) << what;
      // A NaN in one component carries through the sum, so a single test covers all three.
      ASSERT_FALSE(std::isnan(s.position.x + s.position.y + s.position.z)) << what;
    }
  }
}

// With no points to sample, the object's own pose is the answer, whatever the percent: its
// position, and +z turned a quarter about y to +x. Length is zero, and travelling reports the end
// at once.
TEST_F(SplinesEvaluate, SplineWithoutPointsAnswersWithItsObject) {
  SplineComputer& spline = MakeSpline(runtime, "empty", {});
  spline.GetTransform().SetPose({1, 2, 3}, EulerDegrees({0, 90, 0}));
  const SplineSample s = spline.Evaluate(0.7);
  ExpectNear(s.position, {1, 2, 3}, 1e-5f);
  ExpectNear(s.forward, {1, 0, 0}, 1e-5f);
  EXPECT_EQ(spline.CalculateLength(), 0.0f);
  EXPECT_TRUE(spline.Travel(0.0, 5.0f).hitEnd);
}

// Percents are limited to 0..1, and NaN counts as 0. A plain clamp would let NaN through, since
// comparisons with it are false.
TEST_F(SplinesEvaluate, PercentsOutsideTheRangeAreLimited) {
  SplineComputer& spline = MakeLine(runtime, 10);
  ExpectNear(spline.EvaluatePosition(-3.0), {0, 0, 0}, 1e-5f);
  ExpectNear(spline.EvaluatePosition(7.0), {0, 0, 10}, 1e-5f);
  ExpectNear(spline.EvaluatePosition(std::numeric_limits<double>::quiet_NaN()), {0, 0, 0}, 1e-5f);
}

// The line has points 0 and 1. A bad write leaves the shape alone and a bad read returns 0.0; both
// log an error, which is announced before the call that causes it.
TEST_F(SplinesEvaluate, PointAccessOutOfRangeIsLoggedAndIgnored) {
  SplineComputer& spline = MakeLine(runtime, 10);
  test_support::ExpectErrorLog("point 5 is out of range");
  spline.SetPoint(5, SplinePoint{});
  test_support::ExpectErrorLog("point -1 is out of range");
  EXPECT_EQ(spline.GetPointPercent(-1), 0.0);
  EXPECT_EQ(spline.PointCount(), 2);
  EXPECT_FLOAT_EQ(spline.CalculateLength(), 10.0f);
}

// ---- Arc length ---------------------------------------------------------------------

struct SplinesArcLength : testing::Test {
  Runtime runtime;

  // Length of the evaluated path between two percents, walked in fine steps.
  static double WalkedLength(const SplineComputer& spline, double from, double to) {
    constexpr int STEPS = 4000;
    double length = 0.0;
    Vec3 previous = spline.EvaluatePosition(from);
    for (int k = 1; k <= STEPS; ++k) {
      // The product with k is formed first and is a double, so dividing by STEPS keeps its
      // fraction; k / STEPS on its own would be integer division and give 0 until the last step.
      // Working from k instead of adding up a step also keeps rounding from building up.
      const Vec3 p = spline.EvaluatePosition(from + (to - from) * k / STEPS);
      length += glm::length(p - previous);
      previous = p;
    }
    return length;
  }
};

// Checks three statements against each other: the length between two percents, the path walked
// between them, and the percent that Travel reaches with that length.
TEST_F(SplinesArcLength, PercentAndLengthAgree) {
  struct Shape {
    const char* name;
    SplineType type;
    bool closed;
    std::vector<SplinePoint> points;
  };
  // Lopsided handles make the curve parameter run fast at one end and slowly at
  // the other: a percent that followed the parameter would fail here.
  const std::vector<SplinePoint> lopsided = {
      {.position = {0, 0, 0}, .tangentOut = {0, 0, 9}},
      {.position = {10, 0, 10}, .tangentIn = {-0.5f, 0, 0}},
  };
  const std::vector<Shape> shapes = {
      {"bezier circle", SplineType::Bezier, true, BezierCircle(10)},
      {"lopsided bezier", SplineType::Bezier, false, lopsided},
      {"catmull-rom wave", SplineType::CatmullRom, false,
       PointsAt({{0, 0, 0}, {4, 1, 5}, {-3, 0, 9}, {0, -2, 20}, {1, 0, 21}})},
      {"closed catmull-rom", SplineType::CatmullRom, true, PointsAt({{0, 0, 0}, {10, 0, 2}, {8, 3, 12}, {-2, 0, 9}})},
      {"linear zigzag", SplineType::Linear, false, PointsAt({{0, 0, 0}, {3, 0, 4}, {3, 0, 14}, {0, 4, 17}})},
  };
  // Besides the whole spline, the spans take in a very short one, 0.3..0.31, and some that start
  // or stop between points.
  const std::vector<std::pair<double, double>> spans = {{0.0, 1.0}, {0.0, 0.25}, {0.1, 0.9}, {0.3, 0.31}, {0.5, 1.0}};
  for (const Shape& shape : shapes) {
    SplineComputer& spline = MakeSpline(runtime, shape.name, shape.points, shape.type, shape.closed);
    for (const auto& [from, to] : spans) {
      const std::string what = std::string(shape.name) + " " + std::to_string(from) + ".." + std::to_string(to);
      const float length = spline.CalculateLength(from, to);
      // Both sides are approximations, so the allowance is 0.2% of the whole spline's length, plus
      // a small constant.
      EXPECT_NEAR(WalkedLength(spline, from, to), length, 0.002 * spline.CalculateLength() + 1e-4) << what;
      // On a closed spline 1.0 and 0.0 are the same place, and a full trip may come back as 0.
      // Spans that end at the seam are therefore left out for Travel.
      if (to < 1.0 || !shape.closed) {
        EXPECT_NEAR(spline.Travel(from, length).percent, to, 1e-5) << what;
      }
    }
    // Equal percent steps cover equal lengths.
    const double total = spline.CalculateLength();
    for (int k = 1; k <= 10; ++k) {
      EXPECT_NEAR(WalkedLength(spline, 0.0, k / 10.0), total * k / 10.0, 0.002 * total) << shape.name << " " << k;
    }
  }
}

// The expected lengths are worked out by hand: 2 * pi * 10 = 62.8319 for the circle, 5 + 10 = 15
// for the zigzag, whose first leg is a 3-4-5 triangle, and four sides of 5 for the square, closing
// side included. Straight shapes must be exact even at a low sample rate, while the circle's
// tolerance shrinks from 0.07 to 0.01 with more samples.
TEST_F(SplinesArcLength, MatchesKnownLengths) {
  struct Case {
    const char* name;
    SplineType type;
    bool closed;
    std::vector<SplinePoint> points;
    int sampleRate;
    float length;
    float tolerance;
  };
  // Samples are joined by chords: a curve comes out a little short, less so with more samples.
  const std::vector<Case> cases = {
      {"bezier circle r=10", SplineType::Bezier, true, BezierCircle(10), 10, 62.8319f, 0.07f},
      {"bezier circle r=10, fine", SplineType::Bezier, true, BezierCircle(10), 50, 62.8319f,
       0.01f},  // the four-arc circle itself is 0.01% long
      {"linear zigzag", SplineType::Linear, false, PointsAt({{0, 0, 0}, {3, 0, 4}, {3, 0, 14}}), 1, 15.0f, 1e-4f},
      {"closed linear square", SplineType::Linear, true, PointsAt({{0, 0, 0}, {0, 0, 5}, {5, 0, 5}, {5, 0, 0}}), 3,
       20.0f, 1e-4f},
      {"even catmull-rom on a line", SplineType::CatmullRom, false, PointsAt({{0, 0, 0}, {0, 0, 4}, {0, 0, 8}}), 10,
       8.0f, 1e-4f},
  };
  for (const Case& c : cases) {
    SplineComputer& spline = MakeSpline(runtime, c.name, c.points, c.type, c.closed);
    // Set after the points, so the new rate must also take effect on a spline that already has its
    // shape.
    spline.SetSampleRate(c.sampleRate);
    EXPECT_NEAR(spline.CalculateLength(), c.length, c.tolerance) << c.name;
  }
}

// ---- Travel and length --------------------------------------------------------------

struct SplinesTravel : testing::Test {
  Runtime runtime;
};

// Distances are in units and percents in shares of 10 or 40 units. Over the seam, 0.9 of 40 is 36,
// and 36 + 8 = 44 wraps to 4, which is 0.1. More than a lap: 10 + 50 = 60, less one lap of 40,
// leaves 20, or 0.5.
TEST_F(SplinesTravel, StopsAtTheEndsOfAnOpenSplineAndLoopsAClosedOne) {
  struct Case {
    const char* name;
    bool closed;
    double from;
    float distance;
    SplineDirection direction;
    double percent;
    // The distance really covered, positive also when going backward. From 0.8 on the line only 2
    // of the 5 units fit.
    float moved;
    // Landing exactly on an end counts as a hit, and so does trying to leave from it. Staying put
    // in the middle does not, nor does passing the seam of a loop.
    bool hitEnd;
  };
  // Open: a 10-unit line. Closed: a square of 4 x 10 units.
  const std::vector<Case> cases = {
      {"forward inside", false, 0.2, 3, SplineDirection::Forward, 0.5, 3, false},
      {"forward past the end", false, 0.8, 5, SplineDirection::Forward, 1.0, 2, true},
      {"forward exactly to the end", false, 0.5, 5, SplineDirection::Forward, 1.0, 5, true},
      {"backward inside", false, 0.9, 4, SplineDirection::Backward, 0.5, 4, false},
      {"backward past the start", false, 0.3, 5, SplineDirection::Backward, 0.0, 3, true},
      {"negative distance goes back", false, 0.5, -2, SplineDirection::Forward, 0.3, 2, false},
      {"at the end already", false, 1.0, 1, SplineDirection::Forward, 1.0, 0, true},
      {"no distance", false, 0.5, 0, SplineDirection::Forward, 0.5, 0, false},
      {"loop forward over the seam", true, 0.9, 8, SplineDirection::Forward, 0.1, 8, false},
      {"loop backward over the seam", true, 0.1, 8, SplineDirection::Backward, 0.9, 8, false},
      {"loop more than a lap", true, 0.25, 50, SplineDirection::Forward, 0.5, 50, false},
  };
  SplineComputer& line = MakeLine(runtime, 10);
  SplineComputer& square = MakeSpline(runtime, "square", PointsAt({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}}),
                                      SplineType::Linear, true);
  for (const Case& c : cases) {
    const SplineComputer& spline = c.closed ? square : line;
    const engine::TravelResult r = spline.Travel(c.from, c.distance, c.direction);
    EXPECT_NEAR(r.percent, c.percent, 1e-6) << c.name;
    EXPECT_NEAR(r.moved, c.moved, 1e-4f) << c.name;
    EXPECT_EQ(r.hitEnd, c.hitEnd) << c.name;
  }
}

// Two points in one place give a total length of zero, so a distance cannot be turned into a
// percent by division. Travel must report the end instead, and evaluation must still return the
// place.
TEST_F(SplinesTravel, SplineOfNoLengthCannotBeTravelled) {
  SplineComputer& spline = MakeSpline(runtime, "dot", PointsAt({{2, 0, 2}, {2, 0, 2}}), SplineType::CatmullRom);
  const engine::TravelResult r = spline.Travel(0.0, 3.0f);
  EXPECT_EQ(r.moved, 0.0f);
  EXPECT_TRUE(r.hitEnd);
  EXPECT_EQ(spline.CalculateLength(), 0.0f);
  ExpectNear(spline.EvaluatePosition(0.5), {2, 0, 2}, 1e-6f);
}

// Infinity is not taken as "go to the end": like NaN, it leaves the percent where it was.
TEST_F(SplinesTravel, NonFiniteDistanceMovesNothing) {
  SplineComputer& spline = MakeLine(runtime, 10);
  for (float distance : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    const engine::TravelResult r = spline.Travel(0.4, distance);
    EXPECT_DOUBLE_EQ(r.percent, 0.4);
    EXPECT_EQ(r.moved, 0.0f);
  }
}

// The order of the two percents does not matter, and each is first limited to 0..1. NaN counts as
// 0, so NaN..0.5 on the 20-unit line measures 10.
TEST_F(SplinesTravel, LengthBetweenPercents) {
  struct Case {
    double from;
    double to;
    float length;
  };
  const std::vector<Case> cases = {
      {0.0, 1.0, 20.0f}, {0.25, 0.75, 10.0f}, {0.75, 0.25, 10.0f},
      {0.4, 0.4, 0.0f},  {-1.0, 2.0, 20.0f},  {std::numeric_limits<double>::quiet_NaN(), 0.5, 10.0f},
  };
  SplineComputer& spline = MakeLine(runtime, 20);
  for (const Case& c : cases) {
    EXPECT_NEAR(spline.CalculateLength(c.from, c.to), c.length, 1e-4f) << c.from << ".." << c.to;
  }
}

// ---- Transform ----------------------------------------------------------------------

struct SplinesTransform : testing::Test {
  Runtime runtime;
};

// Samples and lengths are in world space. The quarter turn sends the midpoint (0, 0, 5) to (5, 0,
// 0), and the object's own offset of 5 makes that 10.
TEST_F(SplinesTransform, MovingTheObjectOrAParentMovesTheSamples) {
  SceneObject& parent = runtime.CreateObject("parent");
  SplineComputer& spline = runtime.CreateChild(parent, "track").AddComponent<SplineComputer>();
  spline.SetType(SplineType::Linear);
  spline.SetPoints(PointsAt({{0, 0, 0}, {0, 0, 10}}));
  ExpectNear(spline.EvaluatePosition(0.5), {0, 0, 5}, 1e-5f);

  spline.GetTransform().SetLocalPose({5, 0, 0}, EulerDegrees({0, 90, 0}));
  SplineSample s = spline.Evaluate(0.5);
  ExpectNear(s.position, {10, 0, 0}, 1e-4f);
  ExpectNear(s.forward, {1, 0, 0}, 1e-4f);
  ExpectNear(s.Right(), {0, 0, -1}, 1e-4f);

  parent.GetTransform().SetPosition({0, 3, 0});
  ExpectNear(spline.EvaluatePosition(0.5), {10, 3, 0}, 1e-4f);

  // The parent's scale doubles both the child's offset and the line: the start moves from x = 5 to
  // 10, and the end lies 20 units further on.
  parent.GetTransform().SetLocalScale({2, 2, 2});
  EXPECT_NEAR(spline.CalculateLength(), 20.0f, 1e-4f);
  ExpectNear(spline.EvaluatePosition(1.0), {10 + 20, 3, 0}, 1e-3f);
}

// Code that derives data from a spline can compare BuildVersion to learn whether its shape
// changed, so queries must leave the number alone.
TEST_F(SplinesTransform, RebuildsOnlyWhenSomethingChanged) {
  SplineComputer& spline = MakeLine(runtime, 10);
  const auto first = spline.BuildVersion();
  spline.Evaluate(0.3);
  spline.Travel(0.3, 1.0f);
  EXPECT_EQ(spline.BuildVersion(), first);

  spline.GetTransform().Translate({1, 0, 0});
  // Read straight after the move with no evaluation between, so BuildVersion has to take pending
  // changes into account by itself.
  const auto moved = spline.BuildVersion();
  EXPECT_GT(moved, first);

  std::vector<SplinePoint> points = spline.Points();
  points[1].position.z = 20;
  spline.SetPoints(points);
  EXPECT_GT(spline.BuildVersion(), moved);
  EXPECT_NEAR(spline.CalculateLength(), 20.0f, 1e-4f);
}

// World positions are converted through the object's pose both ways. Local (0, 0, 10) turns to
// (10, 0, 0) and shifts to (10, 0, 5); raising it by 2 in the world must be stored as local (0, 2,
// 10), because the turn about y leaves heights alone.
TEST_F(SplinesTransform, PointsMoveInWorldSpace) {
  SplineComputer& spline = MakeLine(runtime, 10);
  spline.GetTransform().SetPose({0, 0, 5}, EulerDegrees({0, 90, 0}));
  ExpectNear(spline.PointWorldPosition(1), {10, 0, 5}, 1e-4f);
  spline.SetPointWorldPosition(1, spline.PointWorldPosition(1) + Vec3(0, 2, 0));
  ExpectNear(spline.Points()[1].position, {0, 2, 10}, 1e-4f);
  ExpectNear(spline.EvaluatePosition(1.0), {10, 2, 5}, 1e-4f);
}

}  // namespace
