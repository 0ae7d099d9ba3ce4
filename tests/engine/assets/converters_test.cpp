/*
 * Checks how JSON values become C++ values through the converter registry. One group loads a small
 * asset from a file and looks at what a custom reader, or the lack of a reader, does to its
 * fields. The other group calls the registry directly on animation curves. Expected error lines
 * are announced before the load that causes them.
 */
#include <gtest/gtest.h>

#include "engine/assets/animation_curve.h"
#include "engine/assets/content_converters.h"
#include "tests/engine/assets/content_fixture.h"
#include "tests/support/log_capture.h"

namespace assets_test {
namespace {

// Value types the reflection does not know by shape.
struct Span {
  float from = 0.0f;
  float to = 0.0f;
};
struct Opaque {
  int hidden = 0;
};

class Shape : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<Shape>& t) {
    t.Field<&Shape::span>("span");
    t.Field<&Shape::spans>("spans");
    t.Field<&Shape::opaque>("opaque");
  }
  Span span;
  std::vector<Span> spans;
  Opaque opaque;
};

// The whole shape is checked before out is assigned, so a refused value leaves out as it was. [3,
// 4] gives from 3 and to 4.
bool ReadSpan(const engine::Json& value, Span& out, std::string& error) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    error = "expected [from, to], got " + engine::ShortJson(value);
    return false;
  }
  out = {value[0].get<float>(), value[1].get<float>()};
  return true;
}

// The base constructor sets up the folder and runtime first. The asset type and its reader are
// added here, before a test body loads a Shape.
class AssetsConverters : public ContentTest {
 protected:
  AssetsConverters() {
    engine::Registry().Add<Shape>();
    engine::Converters().Add<Span>(ReadSpan);
  }
};

TEST_F(AssetsConverters, ALibraryAddsAReaderForItsType) {
  Write("Resources/S.json", R"({"asset": "Shape", "fields": {"span": [1, 2], "spans": [[3, 4], "x", [5, 6]]}})");
  // The error names the bad element by its index. That element keeps its place with default
  // values, so the list still has three entries and [5, 6] stays at index 2.
  test_support::ExpectErrorLog(FileName("Resources/S.json") +
                               R"(: field "spans[1]" of Shape: expected [from, to], got "x")");
  const auto shape = resources_.Load<Shape>("S");
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->span.to, 2.0f);
  ASSERT_EQ(shape->spans.size(), 3u);
  EXPECT_EQ(shape->spans[1].to, 0.0f);
  EXPECT_EQ(shape->spans[2].from, 5.0f);
}

// A field whose type has no reader costs that field alone: span, given after it, is still read and
// the asset still loads.
TEST_F(AssetsConverters, ATypeWithoutAReaderIsAContentError) {
  Write("Resources/S.json", R"({"asset": "Shape", "fields": {"opaque": 3, "span": [1, 2]}})");
  test_support::ExpectErrorLog(
      FileName("Resources/S.json") +
      R"(: field "opaque" of Shape: no content reader for the C++ type assets_test::(anonymous namespace)::Opaque)");
  const auto shape = resources_.Load<Shape>("S");
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->span.from, 1.0f);
}

// The first key, [0, 1], is valid and the second is not. The old key {0, 5} must survive, so a
// reader may not store keys into the curve while it is still parsing.
TEST(AssetsConvertersDirect, AFailedReadLeavesTheValueUntouched) {
  engine::AnimationCurve curve({{0, 5}});
  std::string error;
  EXPECT_FALSE(engine::Converters().Read(typeid(engine::AnimationCurve), engine::Json::parse(R"([[0, 1], "x"])"),
                                         &curve, error));
  EXPECT_EQ(error, R"(key 1: expected [time, value] or [time, value, inTangent, outTangent], got "x")");
  EXPECT_EQ(curve.Keys(), (std::vector<engine::Keyframe>{{0, 5}}));
}

TEST(AssetsConvertersDirect, CurveKeysWithoutTangentsAreSmoothed) {
  engine::AnimationCurve curve;
  std::string error;
  ASSERT_TRUE(engine::Converters().Read(typeid(engine::AnimationCurve),
                                        engine::Json::parse("[[0, 0], [1, 1, 9, 9], [2, 0]]"), &curve, error));
  // Two keys given as [time, value] make a straight line...
  engine::AnimationCurve line;
  ASSERT_TRUE(
      engine::Converters().Read(typeid(engine::AnimationCurve), engine::Json::parse("[[0, 0], [2, 4]]"), &line, error));
  // The slope is (4 - 0) / (2 - 0) = 2, so time 0.5 gives 1.
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
  // ...while given tangents are kept.
  EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 9.0f);
  // End keys take the slope of the chord to their one neighbour: (1 - 0) / (1 - 0) = 1 here and (0
  // - 1) / (2 - 1) = -1 for the last key.
  EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 1.0f);
  EXPECT_FLOAT_EQ(curve.Keys()[2].inTangent, -1.0f);
}

}  // namespace
}  // namespace assets_test
