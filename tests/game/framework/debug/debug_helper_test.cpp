/*
 * Checks the debug box geometry and, in builds with the developer tools, the lines drawn from it.
 * Corner tests fix the naming: front is -z, back is +z, and half extents reach out from the origin
 * on each side. Drawing tests read the runtime's line list by index, so they also fix the order in
 * which edges are added.
 */
#include "game/framework/debug/debug_helper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/debug_lines.h"
#include "engine/scene/runtime.h"

namespace {

namespace DebugHelper = PelkoBase::DebugHelper;
using engine::Vec3;

// Compares with a tolerance, since rotated corners carry rounding error that exact comparison
// would reject.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Different half extents on each axis make a swapped axis visible. Mirroring negates the offset
// from the centre: (-1, -2, -3) becomes (1, 2, 3).
TEST(FrameworkDebugBox, BackCornersMirrorTheOppositeFrontCorners) {
  const DebugHelper::Box box(Vec3(0), Vec3(1, 2, 3));
  EXPECT_EQ(box.BackTopRight(), Vec3(1, 2, 3));
  EXPECT_EQ(box.FrontBottomLeft(), Vec3(-1, -2, -3));
  EXPECT_EQ(box.FrontTopLeft(), Vec3(-1, 2, -3));
  EXPECT_EQ(box.BackBottomLeft(), Vec3(-1, -2, 3));

  const DebugHelper::Box moved(Vec3(10, 0, 0), Vec3(1, 2, 3));
  EXPECT_EQ(moved.BackTopRight(), Vec3(11, 2, 3));
}

TEST(FrameworkDebugBox, AnOrientedBoxTurnsItsCornersAboutItsOrigin) {
  // A quarter turn about y takes +x to -z.
  const DebugHelper::Box box(Vec3(5, 0, 0), Vec3(1, 1, 2), engine::AngleAxis(90, engine::kUp));
  // The unrotated offset is (1, 1, -2). The turn sends x to -z and z to +x, which gives (-2, 1,
  // -1); the origin is added after the turn.
  ExpectNear(box.FrontTopRight(), Vec3(5, 0, 0) + Vec3(-2, 1, -1));
  ExpectNear(box.BackBottomLeft(), Vec3(5, 0, 0) + Vec3(2, -1, 1));
  ExpectNear(DebugHelper::RotatePointAroundPivot(Vec3(6, 0, 0), Vec3(5, 0, 0), engine::AngleAxis(90, engine::kUp)),
             Vec3(5, 0, -1));
}

// A direction of length 10 still moves the centre by exactly the distance 3. A zero or nearly zero
// direction has no usable unit vector, so the centre stays where it is.
TEST(FrameworkDebugBox, CastCenterMovesAlongTheUnitDirection) {
  EXPECT_EQ(DebugHelper::CastCenterOnCollision(Vec3(1, 0, 0), Vec3(0, 0, 10), 3), Vec3(1, 0, 3));
  EXPECT_EQ(DebugHelper::CastCenterOnCollision(Vec3(1, 0, 0), Vec3(0), 3), Vec3(1, 0, 0));
  EXPECT_EQ(DebugHelper::CastCenterOnCollision(Vec3(1, 0, 0), Vec3(0.000001f, 0, 0), 3), Vec3(1, 0, 0));
}

#if defined(MONEYRUN_DEV_TOOLS)

class FrameworkDebugDrawing : public testing::Test {
 protected:
  const std::vector<engine::DebugLine>& Lines() { return engine::DebugLines::Of(runtime).Lines(); }

  engine::Runtime runtime;
  const engine::Color red{1, 0, 0, 1};
};

// Indices 0 to 3 are the front face, 4 to 7 the back face and 8 to 11 the edges joining them.
TEST_F(FrameworkDebugDrawing, ABoxIsTwelveLinesFrontFaceFirst) {
  const DebugHelper::Box box(Vec3(0), Vec3(1));
  DebugHelper::DrawBox(box, red);
  ASSERT_EQ(Lines().size(), 12u);
  EXPECT_EQ(Lines()[0].from, box.FrontTopLeft());
  EXPECT_EQ(Lines()[0].to, box.FrontTopRight());
  EXPECT_EQ(Lines()[3].to, box.FrontTopLeft());  // the front face closes
  EXPECT_EQ(Lines()[4].from, box.BackTopLeft());
  EXPECT_EQ(Lines()[8].from, box.FrontTopLeft());
  EXPECT_EQ(Lines()[8].to, box.BackTopLeft());
  for (const engine::DebugLine& line : Lines()) EXPECT_EQ(line.color, red);
}

// Eight joins come first, then the start box from index 8 and the end box from index 20. The
// direction (0, 0, 2) is normalised, so distance 4 puts the end centre at z = 4.
TEST_F(FrameworkDebugDrawing, ABoxCastJoinsTheCornersThenDrawsBothBoxes) {
  DebugHelper::DrawBoxCastBox(Vec3(0), Vec3(1), engine::IdentityQuat(), Vec3(0, 0, 2), 4, red);
  ASSERT_EQ(Lines().size(), 8u + 12u + 12u);
  const DebugHelper::Box start(Vec3(0), Vec3(1));
  const DebugHelper::Box end(Vec3(0, 0, 4), Vec3(1));
  EXPECT_EQ(Lines()[0].from, start.BackTopLeft());
  EXPECT_EQ(Lines()[0].to, end.BackTopLeft());
  EXPECT_EQ(Lines()[4].from, start.FrontTopLeft());
  EXPECT_EQ(Lines()[20].from, end.FrontTopLeft());
}

// The end box does not move, so each of the eight joins has zero length and matching edges of the
// two boxes start at the same point. The line count stays at 32.
TEST_F(FrameworkDebugDrawing, AZeroDirectionDrawsTheEndBoxOnTheStartBox) {
  DebugHelper::DrawBoxCastBox(Vec3(2, 0, 0), Vec3(1), engine::IdentityQuat(), Vec3(0), 4, red);
  ASSERT_EQ(Lines().size(), 32u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Lines()[i].from, Lines()[i].to);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Lines()[8 + i].from, Lines()[20 + i].from);
}

// Running a frame clears the list, so a box that should stay visible has to be drawn again each
// frame.
TEST_F(FrameworkDebugDrawing, LinesLastOneFrame) {
  DebugHelper::DrawBox(Vec3(0), Vec3(1), engine::IdentityQuat(), red);
  EXPECT_EQ(Lines().size(), 12u);
  runtime.RunFrames(1);
  EXPECT_TRUE(Lines().empty());
}

#endif

}  // namespace
