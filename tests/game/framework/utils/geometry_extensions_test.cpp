/*
 * Checks the rectangle, bounds and gradient helpers with small values that can be worked out by
 * hand. A Rect is written as x, y, width, height, so a maximum is the origin plus the size.
 */
#include <gtest/gtest.h>

#include "game/framework/utils/color_extensions.h"
#include "game/framework/utils/rect_extensions.h"

namespace {

using engine::Vec2;
using PelkoBase::Rect;

TEST(FrameworkRectExtensions, ClampPinsEachAxisAndToleratesANegativeSize) {
  const Rect rect{1, 2, 4, 3};  // x 1..5, y 2..5
  // The axes are handled separately: x rises from 0 to 1 and y drops from 9 to 5.
  EXPECT_EQ(PelkoBase::RectExtensions::Clamp(rect, {0, 9}), Vec2(1, 5));
  EXPECT_EQ(PelkoBase::RectExtensions::Clamp(rect, {3, 3}), Vec2(3, 3));
  // Max below min: the min is applied first, then the max (no undefined clamp).
  EXPECT_EQ(PelkoBase::RectExtensions::Clamp(Rect{0, 0, -2, -2}, {1, -5}), Vec2(-2, 0));
}

TEST(FrameworkRectExtensions, ExpandGrowsEverySideAndTranslateKeepsTheSize) {
  // The origin moves back by 0.5 and the sizes grow by twice that, from 4 by 3 to 5 by 4.
  EXPECT_EQ(PelkoBase::RectExtensions::Expand(Rect{1, 2, 4, 3}, 0.5f), (Rect{0.5f, 1.5f, 5, 4}));
  EXPECT_EQ(PelkoBase::RectExtensions::Translate(Rect{1, 2, 4, 3}, {-1, 1}), (Rect{0, 3, 4, 3}));
}

TEST(FrameworkRectExtensions, RectXZIsTheGroundFootprint) {
  engine::Bounds bounds;
  bounds.min = {-1, 5, 2};
  bounds.max = {3, 9, 8};
  bounds.empty = false;
  // World z becomes the rectangle's y: the size is 3 - (-1) = 4 by 8 - 2 = 6, and the heights 5
  // and 9 are dropped.
  EXPECT_EQ(PelkoBase::BoundsExtensions::RectXZ(bounds), (Rect{-1, 2, 4, 6}));
}

TEST(FrameworkGradientExtensions, ReverseMirrorsTheKeysInTime) {
  const engine::Color red{1, 0, 0, 1};
  const engine::Color blue{0, 0, 1, 1};
  const engine::Gradient gradient({{red, 0.0f}, {blue, 0.75f}}, {{1.0f, 0.2f}, {0.0f, 1.0f}},
                                  engine::GradientMode::Fixed);
  const engine::Gradient reversed = PelkoBase::GradientExtensions::Reverse(gradient);

  // A time t becomes 1 - t and the key order flips, so times still ascend: blue moves from 0.75 to
  // 0.25 and now precedes red.
  ASSERT_EQ(reversed.ColorKeys().size(), 2u);
  EXPECT_EQ(reversed.ColorKeys()[0].color, blue);
  EXPECT_FLOAT_EQ(reversed.ColorKeys()[0].time, 0.25f);
  EXPECT_EQ(reversed.ColorKeys()[1].color, red);
  EXPECT_FLOAT_EQ(reversed.ColorKeys()[1].time, 1.0f);
  ASSERT_EQ(reversed.AlphaKeys().size(), 2u);
  EXPECT_FLOAT_EQ(reversed.AlphaKeys()[0].alpha, 0.0f);
  EXPECT_FLOAT_EQ(reversed.AlphaKeys()[0].time, 0.0f);
  EXPECT_FLOAT_EQ(reversed.AlphaKeys()[1].time, 0.8f);
  EXPECT_EQ(reversed.Mode(), engine::GradientMode::Fixed);
}

}  // namespace
