// The store-screenshot tool's capture plan: sizes, fall-backs and file names.

#include "game/app/debug/screenshot.h"

#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "game/app/save/save_location.h"
#include "tests/support/log_capture.h"

namespace {

constexpr const char* STAMP = "2026-03-14_10-05-09";

class DebugScreenshot : public testing::Test {
 protected:
  // The save folder is set before a plan is made because the default output folder is built from
  // it, as "/data/moneyrun/../screenshots".
  DebugScreenshot() {
    SaveLocation::Of(runtime).SetFolder("/data/moneyrun");
    tool = &runtime.CreateObject("Screenshot").AddComponent<Screenshot>();
  }

  // Reduces each shot to its path and size, so a test can compare a whole plan, order included, in
  // one check.
  std::vector<std::pair<std::string, engine::IVec2>> Plan() {
    std::vector<std::pair<std::string, engine::IVec2>> plan;
    for (const Screenshot::Shot& shot : tool->PlanCapture(STAMP)) plan.emplace_back(shot.path, shot.size);
    return plan;
  }

  engine::Runtime runtime;
  Screenshot* tool = nullptr;
};

// The limit of 8192 applies to each side separately and is itself allowed: 8192x8192 passes, while
// 8193x10 fails on its width alone.
TEST_F(DebugScreenshot, SizesMustBePositiveAndAtMostTheLimit) {
  const std::pair<engine::IVec2, bool> cases[] = {
      {{1, 1}, true},     {{8192, 8192}, true}, {{0, 480}, false},   {{800, 0}, false},
      {{-1, 480}, false}, {{8193, 10}, false},  {{10, 8193}, false},
  };
  for (const auto& [size, valid] : cases) EXPECT_EQ(Screenshot::IsValidSize(size), valid) << size.x << "x" << size.y;
}

// The clock time is taken as written with its offset: 23:05 at +02:00 stays 23-05 and is not
// turned into UTC. The .750 is cut off, not rounded up.
TEST_F(DebugScreenshot, TheTimestampIsTheLocalTimeToTheSecond) {
  const auto time = engine::DateTime::ParseIso8601("2026-03-14T23:05:09.750+02:00");
  ASSERT_TRUE(time);
  EXPECT_EQ(Screenshot::Timestamp(*time), "2026-03-14_23-05-09");
}

TEST_F(DebugScreenshot, IosSizesArePortraitOrSwappedAndTheIconIsAdded) {
  tool->icon = true;
  using Plan = std::vector<std::pair<std::string, engine::IVec2>>;
  // The local alias Plan hides the fixture's method of that name, so the method has to be reached
  // through this.
  EXPECT_EQ(this->Plan(),
            (Plan{{"/data/moneyrun/../screenshots/iOS_iPhone-5.5_2026-03-14_10-05-09.png", {1242, 2208}},
                  {"/data/moneyrun/../screenshots/iOS_iPhone-6.5_2026-03-14_10-05-09.png", {1242, 2688}},
                  {"/data/moneyrun/../screenshots/iOS_iPadPro-12.9_2026-03-14_10-05-09.png", {2048, 2732}},
                  {"/data/moneyrun/../screenshots/iOS_Icon_2026-03-14_10-05-09.png", {2048, 2048}}}));
  tool->iOS_isPortrait = false;
  tool->icon = false;
  // Index 1 is the iPhone-6.5 entry, so 1242x2688 comes back with its sides swapped.
  EXPECT_EQ(this->Plan()[1].second, engine::IVec2(2688, 1242));
}

TEST_F(DebugScreenshot, AndroidAndPcSizesFallBackWhenZeroAndAreEnlarged) {
  tool->screenshot_iOS = false;
  tool->screenshot_Android = true;
  tool->screenshot_PC = true;
  // Only one side of each size is zeroed, and the other keeps its own value. The fall-back comes
  // before the enlargement: 800x480 doubled is 1600x960, and 1600x900 doubled is 3200x1800.
  tool->android_width = 0;
  tool->pc_height = 0;
  tool->enlarge = 2;
  tool->outputFolder = "/tmp/shots";
  using Plan = std::vector<std::pair<std::string, engine::IVec2>>;
  EXPECT_EQ(this->Plan(), (Plan{{"/tmp/shots/ANDROID+screen_1600x960_2026-03-14_10-05-09.png", {1600, 960}},
                                {"/tmp/shots/PC+screen_3200x1800_2026-03-14_10-05-09.png", {3200, 1800}}}));
  EXPECT_EQ(tool->android_width, Screenshot::ANDROID_WIDTH) << "the fall-back is stored";
  EXPECT_EQ(tool->pc_height, Screenshot::PC_HEIGHT);
}

TEST_F(DebugScreenshot, SizesOutOfRangeAreSkippedWithAnError) {
  // The enlarged size is what gets checked. 1600 * 6 is 9600, above 8192, while a factor of 5
  // would still fit with 8000. 1600 * 2'000'000'000 does not fit in an int, so it must be rejected
  // without wrapping round to a size that looks valid.
  struct Case {
    const char* what;
    int pcWidth;
    int enlarge;
  };
  const Case cases[] = {
      {"negative width", -1600, 1},
      {"enlarged past the limit", 1600, 6},
      {"enlarge that would overflow an int", 1600, 2'000'000'000},
      {"no enlarge", 1600, 0},
  };
  for (const Case& c : cases) {
    tool->screenshot_iOS = false;
    tool->screenshot_PC = true;
    tool->pc_width = c.pcWidth;
    tool->enlarge = c.enlarge;
    test_support::ExpectErrorLog("PC+screen_");
    EXPECT_TRUE(tool->PlanCapture(STAMP).empty()) << c.what;
  }
}

TEST_F(DebugScreenshot, AnInvalidIosSizeDoesNotStopTheOthers) {
  // A zero iOS width gets no fall-back, unlike the Android and PC sizes: that shot is dropped with
  // an error, and the other two keep their order.
  tool->iosResolutions[0].portraitWidth = 0;
  test_support::ExpectErrorLog("iOS_iPhone-5.5");
  const auto plan = Plan();
  ASSERT_EQ(plan.size(), 2u);
  EXPECT_NE(plan[0].first.find("iPhone-6.5"), std::string::npos);
}

}  // namespace
