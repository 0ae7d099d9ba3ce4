#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/command_line.h"

namespace {

using engine::app::BotFlag;
using engine::app::ParseCommandLine;

const std::vector<BotFlag> FLAGS = {
    {"gate", {"good", "left", "right"}, "door"},
    {"revive", {"yes", "no"}, "revives"},
};

TEST(AutoplayOptionsTest, BotFlagsAreReadAndTheOthersGetTheirDefaults) {
  const auto result = ParseCommandLine({"--headless", "--autoplay", "--levels", "3", "--gate", "right"}, FLAGS);
  ASSERT_TRUE(result.options) << result.error;
  EXPECT_TRUE(result.options->autoplay);
  EXPECT_EQ(result.options->levels, 3);
  EXPECT_EQ(result.options->botSettings.at("gate"), "right");
  EXPECT_EQ(result.options->botSettings.at("revive"), "yes");
}

TEST(AutoplayOptionsTest, WithoutAutoplayThereAreNoBotSettings) {
  const auto result = ParseCommandLine({"--headless"}, FLAGS);
  ASSERT_TRUE(result.options) << result.error;
  EXPECT_FALSE(result.options->autoplay);
  EXPECT_TRUE(result.options->botSettings.empty());
}

TEST(AutoplayOptionsTest, UsageErrors) {
  const std::vector<std::vector<std::string>> bad = {
      {"--levels", "2"},                          // needs --autoplay
      {"--gate", "left"},                         // needs --autoplay
      {"--autoplay", "--levels", "0"},            // at least one level
      {"--autoplay", "--levels", "two"},
      {"--autoplay", "--gate", "middle"},         // not a choice
      {"--autoplay", "--gate"},                   // no value
      {"--autoplay", "--speed", "fast"},          // not a bot flag
  };
  for (const auto& args : bad) {
    const auto result = ParseCommandLine(args, FLAGS);
    EXPECT_FALSE(result.options) << args.back();
    EXPECT_FALSE(result.error.empty()) << args.back();
  }
}

TEST(AutoplayOptionsTest, UsageListsTheBotFlagsWithTheirChoices) {
  const std::string usage = engine::app::Usage("moneyrun", FLAGS);
  EXPECT_NE(usage.find("--autoplay"), std::string::npos);
  EXPECT_NE(usage.find("--gate good|left|right"), std::string::npos) << usage;
  EXPECT_NE(usage.find("--revive yes|no"), std::string::npos) << usage;
}

}  // namespace
