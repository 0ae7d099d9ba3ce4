// The bot's flags on the program's command line and the settings they give.

#include "game/player/autoplay/autoplay_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds argument lists to the engine's command-line parser together with AutoplayFlags, and turns
// the accepted options into AutoplaySettings. A refused list leaves the parse result without
// options, which the second test looks for.
TEST(AutoplaySetupTest, TheFlagsGiveTheBotsSettingsAndEachDefaultsToAPlayerWhoSaysYes) {
  const struct {
    std::vector<std::string> flags;
    GatePolicy gate;
    bool revive;
    bool videos;
    int seed;
  } cases[] = {
      {{}, GatePolicy::Good, true, true, 0},
      {{"--videos", "no"}, GatePolicy::Good, true, false, 0},
      {{"--revive", "no", "--videos", "yes"}, GatePolicy::Good, false, true, 0},
      {{"--gate", "seeded", "--seed", "42", "--videos", "no", "--revive", "no"}, GatePolicy::Seeded, false, false, 42},
  };
  for (const auto& c : cases) {
    // Each case adds its flags to the same valid base, so the settings it does not name show their
    // defaults, and the level count must come out as 2 every time.
    std::vector<std::string> args = {"--headless", "--autoplay", "--levels", "2"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    const engine::app::ParseResult parsed = engine::app::ParseCommandLine(args, AutoplayFlags());
    ASSERT_TRUE(parsed.options) << parsed.error;
    const AutoplaySettings settings = AutoplaySettingsFrom(*parsed.options);
    EXPECT_EQ(settings.gate, c.gate);
    EXPECT_EQ(settings.revive, c.revive);
    EXPECT_EQ(settings.videos, c.videos);
    EXPECT_EQ(settings.seed, c.seed);
    EXPECT_EQ(settings.levels, 2);
  }
}

// The lists fail for a wrong value, a missing value and a missing --autoplay; the third would be
// accepted if --autoplay were there.
TEST(AutoplaySetupTest, TheVideosFlagTakesOnlyYesOrNoAndOnlyWithAutoplay) {
  const std::vector<std::vector<std::string>> refused = {
      {"--headless", "--autoplay", "--videos", "maybe"},
      {"--headless", "--autoplay", "--videos"},
      {"--headless", "--videos", "no"},
  };
  for (const auto& args : refused) {
    EXPECT_FALSE(engine::app::ParseCommandLine(args, AutoplayFlags()).options) << args.back();
  }
}

}  // namespace
