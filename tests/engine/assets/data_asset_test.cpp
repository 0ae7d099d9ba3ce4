/*
 * Loads data assets from JSON files and checks their fields, their sharing and their failures.
 * Tests write files into the fixture's folder, load them by resource path without the extension,
 * and compare the objects they get. Much of it rests on the cache in Resources: a path gives the
 * same object again, references between files resolve to that object, and OnLoaded waits until the
 * references are linked. The fixture types record what they saw in OnLoaded so that this order can
 * be checked afterwards.
 */
#include <gtest/gtest.h>

#include "tests/engine/assets/content_fixture.h"
#include "tests/engine/assets/fixture_types.h"
#include "tests/support/log_capture.h"

namespace assets_test {
namespace {

using engine::Color;
using engine::Vec3;

class AssetsDataAsset : public ContentTest {};

TEST_F(AssetsDataAsset, LoadsEveryFieldKind) {
  Write("Resources/Colors/Warm.json", R"({"asset": "Palette", "fields": {"main": [1, 0.5, 0, 1]}})");
  // Some values probe the width of their field: 9000000000 does not fit in 32 bits, and 200 does
  // not fit in a signed char. The three numbers of turn are Euler degrees.
  Write("Resources/Tuning/Player.json", R"({
    "asset": "Tuning",
    "fields": {
      "flag": true, "count": 42, "big": 9000000000, "small": 200, "speed": 2.5, "precise": 0.125,
      "title": "Runner", "offset": [1, 2], "position": [1, 2, 3], "color": [0.1, 0.2, 0.3, 0.4],
      "turn": [0, 90, 0], "mood": "Angry",
      "reward": {"amount": 7, "label": "gold"},
      "rewards": [{"amount": 1}, {"amount": 2, "label": "b"}],
      "numbers": [-5, 0, 5], "names": ["a", "b"],
      "curve": [[0, 0], [1, 2, 0, 0]],
      "tint": {"mode": "Fixed", "colorKeys": [{"time": 1, "color": [0, 1, 0]}], "alphaKeys": [{"time": 0, "alpha": 0.5}]},
      "palette": {"asset": "Colors/Warm"},
      "palettes": [{"asset": "Colors/Warm"}, null]
    }
  })");

  const std::shared_ptr<Tuning> t = resources_.Load<Tuning>("Tuning/Player");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->ResourcePath(), "Tuning/Player");
  EXPECT_EQ(t->Name(), "Player");
  EXPECT_TRUE(t->flag);
  EXPECT_EQ(t->count, 42);
  EXPECT_EQ(t->big, 9000000000);
  EXPECT_EQ(t->small, 200);
  EXPECT_FLOAT_EQ(t->speed, 2.5f);
  EXPECT_DOUBLE_EQ(t->precise, 0.125);
  EXPECT_EQ(t->title, "Runner");
  EXPECT_EQ(t->offset, engine::Vec2(1, 2));
  EXPECT_EQ(t->position, Vec3(1, 2, 3));
  EXPECT_EQ(t->color, engine::Vec4(0.1f, 0.2f, 0.3f, 0.4f));
  // The rotation is checked by what it does to a vector, because a quaternion and its negation are
  // the same rotation. 90 degrees about y turns forward onto +x, so x is 1 and z is 0.
  const Vec3 turned = t->turn * engine::kForward;
  EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
  EXPECT_NEAR(turned.z, 0.0f, 1e-5f);
  EXPECT_EQ(t->mood, Mood::Angry);
  EXPECT_EQ(t->reward.amount, 7);
  EXPECT_EQ(t->reward.label, "gold");
  ASSERT_EQ(t->rewards.size(), 2u);
  EXPECT_EQ(t->rewards[0].label, "none");  // members not given keep their defaults
  EXPECT_EQ(t->rewards[1].amount, 2);
  EXPECT_EQ(t->numbers, (std::vector<int>{-5, 0, 5}));
  EXPECT_EQ(t->names, (std::vector<std::string>{"a", "b"}));
  // A key without tangents gets smooth ones: the chord's slope at the first key.
  ASSERT_EQ(t->curve.Length(), 2u);
  EXPECT_FLOAT_EQ(t->curve.Keys()[0].outTangent, 2.0f);
  EXPECT_FLOAT_EQ(t->curve.Keys()[1].inTangent, 0.0f);
  EXPECT_EQ(t->tint.Mode(), engine::GradientMode::Fixed);
  // With one colour key and one alpha key, the time does not matter. Green comes from the colour
  // key at 1 and the 0.5 from the alpha key at 0.
  EXPECT_EQ(t->tint.Evaluate(0.3f), Color(0, 1, 0, 0.5f));
  ASSERT_TRUE(t->palette);
  EXPECT_EQ(t->palette->main, Color(1, 0.5f, 0, 1));
  ASSERT_EQ(t->palettes.size(), 2u);
  EXPECT_EQ(t->palettes[0], t->palette);  // shared by reference
  // A null in a list keeps its slot as an empty pointer, so the entries after it would not shift.
  EXPECT_EQ(t->palettes[1], nullptr);
}

// The number is the enumerator's value, not its position: Angry is the second mood but has the
// value 5.
TEST_F(AssetsDataAsset, ReadsAnEnumByNumberToo) {
  Write("Resources/T.json", R"({"asset": "Tuning", "fields": {"mood": 5}})");
  const auto t = resources_.Load<Tuning>("T");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->mood, Mood::Angry);
}

// A fields entry of the wrong shape is reported, yet the asset is still created with its defaults,
// such as count 1.
TEST_F(AssetsDataAsset, FieldsThatAreNotAnObjectLeaveTheDefaults) {
  Write("Resources/T.json", R"({"asset": "Tuning", "fields": [1]})");
  test_support::ExpectErrorLog(FileName("Resources/T.json") +
                               ": Tuning: the fields must be an object of name: value, got [1]");
  const auto t = resources_.Load<Tuning>("T");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->count, 1);
  // The member starts as 0 and OnLoaded writes -1 when there is no palette, so -1 can only come
  // from that call.
  EXPECT_EQ(t->paletteMainAtOnLoaded, Color(-1.0f));  // OnLoaded still ran
}

// The palette is reached three ways: through A, through B and by its own path. All three must give
// one object whose OnLoaded ran a single time.
TEST_F(AssetsDataAsset, IsSharedByReferenceAndReadOnce) {
  Write("Resources/Colors/Warm.json", R"({"asset": "Palette", "fields": {"main": [1, 0, 0, 1]}})");
  Write("Resources/A.json", R"({"asset": "Tuning", "fields": {"palette": {"asset": "Colors/Warm"}}})");
  Write("Resources/B.json", R"({"asset": "Tuning", "fields": {"palette": {"asset": "Colors/Warm"}}})");

  const auto a = resources_.Load<Tuning>("A");
  const auto b = resources_.Load<Tuning>("B");
  const auto warm = resources_.Load<Palette>("Colors/Warm");
  ASSERT_TRUE(a && b && warm);
  EXPECT_EQ(a->palette, warm);
  EXPECT_EQ(b->palette, warm);
  EXPECT_EQ(resources_.Load<Tuning>("A"), a);
  EXPECT_EQ(resources_.LoadAsset("A"), a);
  EXPECT_EQ(warm->loadedCalls, 1);

  // The cache does not read the file again.
  Write("Resources/Colors/Warm.json", R"({"asset": "Palette", "fields": {"main": [0, 0, 1, 1]}})");
  // The file now says blue, but the red that was read first is returned.
  EXPECT_EQ(resources_.Load<Palette>("Colors/Warm")->main, Color(1, 0, 0, 1));
}

// The palette's main is copied inside the Tuning's OnLoaded. Green there means that the palette
// was linked and its fields filled before the call; a missing link would give -1 and an unfilled
// palette 0.
TEST_F(AssetsDataAsset, OnLoadedRunsOnceEveryReferenceIsInPlace) {
  Write("Resources/Colors/Warm.json", R"({"asset": "Palette", "fields": {"main": [0, 1, 0, 1]}})");
  Write("Resources/T.json", R"({"asset": "Tuning", "fields": {"palette": {"asset": "Colors/Warm"}}})");
  const auto t = resources_.Load<Tuning>("T");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->paletteMainAtOnLoaded, Color(0, 1, 0, 1));
}

// Loading A reaches B, which refers back to A before A is finished. B must get that same
// unfinished A, or the load would never end or would make a second copy.
TEST_F(AssetsDataAsset, ReferenceCyclesLoadEachFileOnce) {
  Write("Resources/A.json", R"({"asset": "Palette", "fields": {"next": {"asset": "B"}}})");
  Write("Resources/B.json", R"({"asset": "Palette", "fields": {"next": {"asset": "A"}}})");
  Write("Resources/Self.json", R"({"asset": "Palette", "fields": {"next": {"asset": "Self"}}})");

  const auto a = resources_.Load<Palette>("A");
  ASSERT_TRUE(a && a->next);
  EXPECT_EQ(a->next->next, a);
  // Both OnLoaded calls come after both files are complete, whichever finished first.
  EXPECT_EQ(a->loadedCalls, 1);
  EXPECT_EQ(a->next->loadedCalls, 1);
  // The flag needs both next and next->next, so it is true only if the other file's link was in
  // place too.
  EXPECT_TRUE(a->nextWasLinkedAtOnLoaded);
  EXPECT_TRUE(a->next->nextWasLinkedAtOnLoaded);

  // The shortest cycle: the file refers to itself while it is being read.
  const auto self = resources_.Load<Palette>("Self");
  ASSERT_TRUE(self);
  EXPECT_EQ(self->next, self);
}

// Palettes that hold each other by shared_ptr never reach a zero count on their own, so something
// must break the links when the runtime goes. Weak pointers watch this without keeping the
// palettes alive.
TEST(AssetsDataAssetLifetime, CyclesAreFreedWithTheRuntime) {
  std::weak_ptr<Palette> a;
  std::weak_ptr<Palette> self;
  {
    ContentFolder folder;
    folder.Write("Resources/A.json", R"({"asset": "Palette", "fields": {"next": {"asset": "B"}}})");
    folder.Write("Resources/B.json", R"({"asset": "Palette", "fields": {"next": {"asset": "A"}}})");
    folder.Write("Resources/Self.json", R"({"asset": "Palette", "fields": {"next": {"asset": "Self"}}})");
    engine::Runtime runtime;
    engine::Resources::Of(runtime).SetContentRoot(folder.Root());
    a = engine::Resources::Of(runtime).Load<Palette>("A");
    self = engine::Resources::Of(runtime).Load<Palette>("Self");
    // Shows that the loads worked. Without it, a failed load would leave empty weak pointers, and
    // the checks after the block would pass for the wrong reason.
    ASSERT_FALSE(a.expired() || self.expired());
  }
  EXPECT_TRUE(a.expired());
  EXPECT_TRUE(self.expired());
}

// The failure is remembered: the second load gives null again without a second error line.
TEST_F(AssetsDataAsset, AFileThatFailsIsReportedOnce) {
  test_support::ExpectErrorLog(FileName("Resources/Missing.json") + ": does not exist");
  EXPECT_EQ(resources_.Load<Tuning>("Missing"), nullptr);
  EXPECT_EQ(resources_.Load<Tuning>("Missing"), nullptr);
}

// Asking for the wrong type does not spoil the entry, so the same path still loads as a Palette.
// The file has no fields at all, which is allowed.
TEST_F(AssetsDataAsset, LoadOfTheWrongTypeGivesNone) {
  Write("Resources/Warm.json", R"({"asset": "Palette"})");
  test_support::ExpectErrorLog(FileName("Resources/Warm.json") + ": is a Palette, not a Tuning");
  EXPECT_EQ(resources_.Load<Tuning>("Warm"), nullptr);
  EXPECT_TRUE(resources_.Load<Palette>("Warm"));
}

// Covers an empty path, an absolute one, one that climbs out of the folder and one that ends in a
// slash. The error quotes the path as given instead of naming a file.
TEST_F(AssetsDataAsset, RefusesPathsOutsideResources) {
  for (const std::string path : {"", "/etc/passwd", "../Scenes/Main", "Levels/"}) {
    test_support::ExpectErrorLog("\"" + path + "\" is not a resource path");
    EXPECT_EQ(resources_.LoadAsset(path), nullptr);
  }
}

}  // namespace
}  // namespace assets_test
