/*
 * Calls ParseCommandLine and Usage directly with argument lists, without starting the program. A
 * parse gives back options or an error text, so each test looks at the options first and, on a
 * refusal, at what the error says. Most tests walk a table of argument lists, which makes a new
 * flag or limit a matter of adding rows. The game's own number flags are passed in beside the
 * arguments and are held to their range in the same way as the built-in ones.
 */
#include "engine/app/command_line.h"

#include <gtest/gtest.h>

namespace {

using engine::app::ParseCommandLine;

TEST(CommandLineTest, AcceptsEveryFlagWithItsValue) {
  // The list begins with the first flag, with no program name in front. The window size and time
  // step differ from the defaults checked in the next test, so a value that was read but then
  // dropped would show.
  const auto result = ParseCommandLine({"--headless",
                                        "--content",
                                        "c",
                                        "--data-dir",
                                        "d",
                                        "--frames",
                                        "10",
                                        "--dt",
                                        "0.02",
                                        "--seed",
                                        "7",
                                        "--now",
                                        "2026-12-27T10:00:00+01:00",
                                        "--window",
                                        "720x1280",
                                        "--scene",
                                        "Main",
                                        "--screenshot",
                                        "s.png",
                                        "--remote-config",
                                        "remote.json"});
  // Stops the test here when parsing failed, because the next line dereferences the optional and
  // that is undefined when it is empty.
  ASSERT_TRUE(result.options) << result.error;
  const auto& o = *result.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.contentDir, "c");
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.frames, 10);
  EXPECT_DOUBLE_EQ(o.dt, 0.02);
  EXPECT_EQ(o.seed, 7u);
  ASSERT_TRUE(o.now);
  // The milliseconds are added on output and the +01:00 offset is kept: the time is not turned
  // into 09:00 UTC.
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
  // Without the flag, frames is empty rather than 0, since `--frames 0` is itself an accepted
  // value.
  EXPECT_FALSE(result.options->frames);
}

TEST(CommandLineTest, UsageErrors) {
  // "nan" needs its own row because it is text that number parsers accept, and a NaN compares
  // false with both ends of a range.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},      {"--frames"},      {"--frames", "-1"},  {"--frames", "ten"},     {"--dt", "0"},
      {"--dt", "nan"},  {"--dt", "2"},     {"--window", "540"}, {"--window", "0x10"},    {"--now", "today"},
      {"--seed", "-3"}, {"--content", ""}, {"--remote-config"}, {"--remote-config", ""},
  };
  for (const auto& args : bad) {
    const auto result = ParseCommandLine(args);
    // args[0] needs every row to hold at least one argument; an empty list is valid input anyway
    // and gives the defaults.
    EXPECT_FALSE(result.options) << args[0];
    EXPECT_FALSE(result.error.empty()) << args[0];
  }
}

TEST(CommandLineTest, AdsSettingsCloseByTimerHeadlessAndByButtonInAWindow) {
  using engine::AdCloseMode;
  struct Case {
    std::vector<std::string> args;
    AdCloseMode close;
    double fill;
  };
  // Two rows put --ads before --headless on purpose. With "fill=0.5" the close mode must still
  // become Timer, so the default depends on the whole command line and not on the flags read so
  // far. With "close=button" the explicit choice must survive the later --headless.
  const Case cases[] = {
      {{}, AdCloseMode::Button, 1.0},
      {{"--headless"}, AdCloseMode::Timer, 1.0},
      {{"--ads", "fill=0.5", "--headless"}, AdCloseMode::Timer, 0.5},
      {{"--ads", "fill=0,close=button", "--headless"}, AdCloseMode::Button, 0.0},
      {{"--ads", "close=timer"}, AdCloseMode::Timer, 1.0},
  };
  for (const Case& c : cases) {
    const auto result = ParseCommandLine(c.args);
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->ads.close, c.close) << testing::PrintToString(c.args);
    EXPECT_EQ(result.options->ads.fill, c.fill) << testing::PrintToString(c.args);
  }
  for (const std::vector<std::string>& bad :
       std::vector<std::vector<std::string>>{{"--ads"}, {"--ads", "speed=2"}, {"--ads", "order=sideways"}}) {
    const auto result = ParseCommandLine(bad);
    EXPECT_FALSE(result.options) << testing::PrintToString(bad);
    // A bad key or value inside the setting must still name the flag it belongs to.
    EXPECT_NE(result.error.find("--ads"), std::string::npos) << result.error;
  }
}

// Every number flag takes the whole of its range and nothing past either end: no value is narrowed or clamped.
TEST(CommandLineTest, NumbersAreTakenUpToTheEndsOfTheirRangesAndRefusedPast) {
  const std::vector<engine::app::GameFlag> flags = {{.name = "level", .help = "start level", .maximum = 1000000}};
  struct Case {
    std::vector<std::string> args;
    bool accepted;
  };
  // Rows mostly pair the last accepted value with the first refused one, such as 2^63 - 1 and 2^63
  // for --frames. 4294967297 is 2^32 + 1: cut to 32 bits it would become 1, which is in range, so
  // it catches a number narrowed before its range is checked.
  const std::vector<Case> cases = {
      {{"--frames", "0"}, true},
      {{"--frames", "9223372036854775807"}, true},
      {{"--frames", "9223372036854775808"}, false},
      {{"--seed", "0"}, true},
      {{"--seed", "18446744073709551615"}, true},
      {{"--seed", "18446744073709551616"}, false},
      {{"--window", "1x16384"}, true},
      {{"--window", "16385x960"}, false},
      {{"--window", "540x4294967297"}, false},
      {{"--window", "540x960x2"}, false},
      {{"--dt", "1"}, true},
      {{"--dt", "1.0000001"}, false},
      {{"--autoplay", "--levels", "2147483647"}, true},
      {{"--autoplay", "--levels", "2147483648"}, false},
      {{"--level", "1000000"}, true},
      {{"--level", "1000001"}, false},
      {{"--level", "2147483647"}, false},
      {{"--level", "4294967297"}, false},
  };
  for (const Case& c : cases) {
    // The last two arguments are the flag under test and its value, also in the rows that start
    // with --autoplay. A row with fewer than two would index out of bounds.
    SCOPED_TRACE(c.args[c.args.size() - 2] + " " + c.args.back());
    const auto result = ParseCommandLine(c.args, flags);
    EXPECT_EQ(result.options.has_value(), c.accepted) << result.error;
    if (!c.accepted) {
      EXPECT_NE(result.error.find("(expected "), std::string::npos) << result.error;
    }
  }
}

TEST(CommandLineTest, UsageShowsTheRangeOfEveryNumberFlag) {
  const std::string usage =
      engine::app::Usage("moneyrun", {{.name = "level", .help = "start level", .maximum = 1000000}});
  // The column spacing is part of the expected text, so changing the layout of the usage text
  // fails here too. The limits repeat those tested above and must change together with them.
  for (const char* range : {"--frames N           run N frames, then quit (0 to 9223372036854775807)",
                            "(0 to 18446744073709551615)", "each side 1 to 16384", "(1 to 2147483647)",
                            "--level N            start level (1 to 1000000)", "refused, never clamped"}) {
    EXPECT_NE(usage.find(range), std::string::npos) << range << "\n" << usage;
  }
}

}  // namespace
