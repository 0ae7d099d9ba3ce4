/*
 * Checks how the command line is read when a game adds flags of its own, and how those flags
 * appear in the usage text. The game describes its flags in a table; parsing returns either
 * options, with the game's values as text under the flag's name, or an error message. Flags marked
 * for autoplay are accepted and given defaults only together with --autoplay, while the others
 * stand on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/command_line.h"

namespace {

using engine::app::GameFlag;
using engine::app::ParseCommandLine;

// The first choice is the default, so the order of the choices matters to the tests: reordering
// them changes the expected "yes" and "default: good". A flag without choices takes a whole number
// no lower than its minimum.
const std::vector<GameFlag> FLAGS = {
    {.name = "gate", .choices = {"good", "left", "right"}, .help = "door", .autoplay = true},
    {.name = "revive", .choices = {"yes", "no"}, .help = "revives", .autoplay = true},
    {.name = "level", .choices = {}, .help = "start level", .minimum = 1},
};

TEST(AutoplayOptionsTest, BotFlagsAreReadAndTheOthersGetTheirDefaults) {
  const auto result = ParseCommandLine({"--headless", "--autoplay", "--levels", "3", "--gate", "right"}, FLAGS);
  ASSERT_TRUE(result.options) << result.error;
  EXPECT_TRUE(result.options->autoplay);
  EXPECT_EQ(result.options->levels, 3);
  EXPECT_EQ(result.options->gameSettings.at("gate"), "right");
  // Not given on the command line, so it falls back to the first choice.
  EXPECT_EQ(result.options->gameSettings.at("revive"), "yes");
  EXPECT_FALSE(result.options->gameSettings.contains("level")) << "a number flag has no default";
}

TEST(AutoplayOptionsTest, WithoutAutoplayThereAreNoBotSettings) {
  const auto result = ParseCommandLine({"--headless"}, FLAGS);
  ASSERT_TRUE(result.options) << result.error;
  EXPECT_FALSE(result.options->autoplay);
  // Defaults for the bot's flags must not turn up here, or a game could not tell a normal run from
  // a bot run by its settings.
  EXPECT_TRUE(result.options->gameSettings.empty());
}

// When a flag is repeated, the later value replaces the earlier one. The number stays text in the
// settings, hence the comparison with "12".
TEST(AutoplayOptionsTest, ANumberFlagIsReadWithOrWithoutAutoplay) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--level", "12"},
        std::vector<std::string>{"--autoplay", "--level", "1", "--level", "12"}}) {
    const auto result = ParseCommandLine(args, FLAGS);
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->gameSettings.at("level"), "12") << "the last one counts";
  }
}

TEST(AutoplayOptionsTest, UsageErrors) {
  const std::vector<std::vector<std::string>> bad = {
      {"--levels", "2"},                // needs --autoplay
      {"--gate", "left"},               // needs --autoplay
      {"--autoplay", "--levels", "0"},  // at least one level
      {"--autoplay", "--levels", "two"},
      {"--autoplay", "--gate", "middle"},  // not a choice
      {"--autoplay", "--gate"},            // no value
      {"--autoplay", "--speed", "fast"},   // not a game flag
      {"--level", "0"},                    // below the minimum
      {"--level", "-3"},
      {"--level", "x"},
      {"--level", "4.5"},
      {"--level"},
  };
  for (const auto& args : bad) {
    const auto result = ParseCommandLine(args, FLAGS);
    // The last argument is printed on failure to show which line of the table was accepted.
    EXPECT_FALSE(result.options) << args.back();
    EXPECT_FALSE(result.error.empty()) << args.back();
  }
}

TEST(AutoplayOptionsTest, UsageListsTheGameFlagsWithTheirValues) {
  const std::string usage = engine::app::Usage("moneyrun", FLAGS);
  EXPECT_NE(usage.find("--autoplay"), std::string::npos);
  EXPECT_NE(usage.find("--gate good|left|right"), std::string::npos) << usage;
  EXPECT_NE(usage.find("--revive yes|no"), std::string::npos) << usage;
  EXPECT_NE(usage.find("autoplay: door (default: good)"), std::string::npos) << usage;
  EXPECT_NE(usage.find("--level N"), std::string::npos) << usage;
  // A flag that is not for autoplay must be listed without the "autoplay:" prefix, so here the
  // search has to find nothing.
  EXPECT_EQ(usage.find("autoplay: start level"), std::string::npos) << "--level is not the bot's";
}

}  // namespace
