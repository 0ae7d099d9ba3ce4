/*
 * Checks the engine's own command line flags: the values they set, the defaults without them and
 * the input that is refused. The parser returns either filled options or an error text. No game
 * flags are passed here, so only the built-in ones are known.
 */
#include "engine/app/command_line.h"

#include <gtest/gtest.h>

namespace {

using engine::app::ParseCommandLine;

TEST(CommandLineTest, AcceptsEveryFlagWithItsValue) {
  const auto result = ParseCommandLine({"--headless", "--content", "c", "--data-dir", "d", "--frames", "10", "--dt",
                                        "0.02", "--seed", "7", "--now", "2026-12-27T10:00:00+01:00", "--window",
                                        "720x1280", "--scene", "Main", "--screenshot", "s.png", "--remote-config",
                                        "remote.json"});
  ASSERT_TRUE(result.options) << result.error;
  const auto& o = *result.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.contentDir, "c");
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.frames, 10);
  EXPECT_DOUBLE_EQ(o.dt, 0.02);
  EXPECT_EQ(o.seed, 7u);
  ASSERT_TRUE(o.now);
  // The time is given without milliseconds and comes back with them, and the offset stays +01:00
  // rather than being converted.
  EXPECT_EQ(o.now->ToIso8601(), "2026-12-27T10:00:00.000+01:00");
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_EQ(o.scene, "Main");
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.remoteConfig, "remote.json");
}

TEST(CommandLineTest, DefaultsArePortraitAndSixtyHertz) {
  const auto result = ParseCommandLine({});
  ASSERT_TRUE(result.options);
  EXPECT_FALSE(result.options->headless);
  EXPECT_EQ(result.options->windowWidth, 540);
  EXPECT_EQ(result.options->windowHeight, 960);
  EXPECT_DOUBLE_EQ(result.options->dt, 1.0 / 60.0);
  // Without --frames there is no frame count at all.
  EXPECT_FALSE(result.options->frames);
}

TEST(CommandLineTest, UsageErrors) {
  // Besides unknown flags and missing values, this covers numbers that can be read but are out of
  // range: a step of 0 or 2, a negative seed and a window of zero width. An empty string counts as
  // no value for --content and --remote-config.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},          {"--frames"},         {"--frames", "-1"},    {"--frames", "ten"},
      {"--dt", "0"},        {"--dt", "nan"},      {"--dt", "2"},         {"--window", "540"},
      {"--window", "0x10"}, {"--now", "today"},   {"--seed", "-3"},      {"--content", ""},
      {"--remote-config"},  {"--remote-config", ""},
  };
  for (const auto& args : bad) {
    const auto result = ParseCommandLine(args);
    EXPECT_FALSE(result.options) << args[0];
    EXPECT_FALSE(result.error.empty()) << args[0];
  }
}

}  // namespace
