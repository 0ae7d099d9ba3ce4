/*
 * Runs every ease in one table through its two ends, its midpoint and progress outside 0 to 1,
 * then checks that In and Out variants mirror each other.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  // May lie outside 0 to 1: the Back and Elastic eases overshoot, so only the progress is clamped
  // and not the result.
  float atHalf;
};

// Midpoints of the standard formulas, worked by hand.
const EaseCase kEases[] = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.292893f},     {Ease::OutSine, 0.707107f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.133975f},     {Ease::OutCirc, 0.866025f},
    {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(TweenEase, EveryEaseKeepsItsEndsAndHitsItsMidpoint) {
  for (const EaseCase& c : kEases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    // The ends are compared exactly, so a tween lands on its end value. The bare formula for
    // InExpo, 2^(10t - 10), would give about 0.001 at 0 instead.
    EXPECT_EQ(Eased(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Eased(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(Eased(c.ease, 0.5f), c.atHalf, 1e-5f);
  }
}

TEST(TweenEase, ProgressOutsideTheRangeIsClamped) {
  for (const EaseCase& c : kEases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_EQ(Eased(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(Eased(c.ease, 1.5f), 1.0f);
  }
}

TEST(TweenEase, InAndOutMirrorEachOther) {
  const Ease pairs[][2] = {{Ease::InSine, Ease::OutSine},       {Ease::InQuad, Ease::OutQuad},
                           {Ease::InCubic, Ease::OutCubic},     {Ease::InExpo, Ease::OutExpo},
                           {Ease::InCirc, Ease::OutCirc},       {Ease::InBack, Ease::OutBack},
                           {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce}};
  for (const auto& pair : pairs) {
    for (float t : {0.1f, 0.3f, 0.8f}) {
      // Out is In turned half round about the centre of the curve. For InQuad at 0.3 that is 0.09
      // = 1 - OutQuad(0.7) = 1 - 0.91.
      EXPECT_NEAR(Eased(pair[0], t), 1.0f - Eased(pair[1], 1.0f - t), 1e-5f) << static_cast<int>(pair[0]) << " " << t;
    }
  }
}

}  // namespace
}  // namespace engine
