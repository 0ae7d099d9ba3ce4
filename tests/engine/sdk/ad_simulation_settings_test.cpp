/*
 * Feeds strings to the ad settings parser and checks the settings or the error that come back. One
 * function takes both a comma-separated key=value list and the path of a JSON file, with the close
 * mode to use when the input names none. Most checks are tables: good lists carry a predicate on
 * the parsed settings, bad inputs carry a piece of text the error must contain. A result without
 * settings is a failure, and its error says why.
 */
#include "engine/sdk/ad_simulation_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

using engine::AdCloseMode;
using engine::AdEventOrder;
using engine::AdSimulationSettings;
using engine::ParseAdSimulationSettings;

// The close mode is not checked here, because the parser takes its default from the caller.
TEST(AdSimulationSettings, DefaultsAreTheOnesThePhoneRunsWith) {
  const AdSimulationSettings s;
  EXPECT_EQ(s.init, 0.25);
  EXPECT_EQ(s.fill, 1.0);
  EXPECT_EQ(s.latency, 1.0);
  EXPECT_EQ(s.failure, 0.0);
  EXPECT_EQ(s.order, AdEventOrder::RewardFirst);
  EXPECT_EQ(s.interstitial, 3.0);
  EXPECT_EQ(s.rewarded, 5.0);
  EXPECT_EQ(s.appopen, 3.0);
  EXPECT_EQ(s.retry, 5.0);
  EXPECT_EQ(s.seed, 1u);
}

TEST(AdSimulationSettings, AListSetsTheKeysItNamesAndKeepsTheOthers) {
  struct Case {
    const char* list;
    std::function<bool(const AdSimulationSettings&)> holds;
  };
  // The edges matter as much as the plain values: 3600 is the last accepted number of seconds, 1e1
  // is read as 10, and the largest 64-bit seed must arrive exactly, which a detour through a
  // double would round.
  const Case cases[] = {
      {"fill=0", [](const auto& s) { return s.fill == 0.0 && s.latency == 1.0; }},
      {"fill=1,latency=0", [](const auto& s) { return s.fill == 1.0 && s.latency == 0.0; }},
      {"init=3600,retry=0.5", [](const auto& s) { return s.init == 3600.0 && s.retry == 0.5; }},
      {"failure=0.25", [](const auto& s) { return s.failure == 0.25; }},
      {"order=close-first", [](const auto& s) { return s.order == AdEventOrder::CloseFirst; }},
      {"order=reward-first", [](const auto& s) { return s.order == AdEventOrder::RewardFirst; }},
      {"interstitial=0,rewarded=30,appopen=1e1",
       [](const auto& s) { return s.interstitial == 0.0 && s.rewarded == 30.0 && s.appopen == 10.0; }},
      {"seed=18446744073709551615", [](const auto& s) { return s.seed == 18446744073709551615u; }},
      {"close=button", [](const auto& s) { return s.close == AdCloseMode::Button; }},
      {"latency=2", [](const auto& s) { return s.close == AdCloseMode::Timer; }},  // the caller's default
  };
  for (const Case& c : cases) {
    const auto result = ParseAdSimulationSettings(c.list, AdCloseMode::Timer);
    // Stops the test here on a failed parse, since the next line dereferences the settings.
    ASSERT_TRUE(result.settings) << c.list << ": " << result.error;
    EXPECT_TRUE(c.holds(*result.settings)) << c.list;
  }
}

TEST(AdSimulationSettings, ABadKeyOrValueIsAnErrorThatNamesIt) {
  struct Case {
    const char* list;
    const char* named;  // in the message
  };
  // A trailing comma leaves an empty last item, which is an error, and so is a repeated key: the
  // last value does not win. Keys are case-sensitive. Numbers must use up the whole text, so 5s is
  // refused, and nan and inf are refused as well. The seed ending in 616 is 2^64, one more than
  // fits.
  const Case cases[] = {
      {"", "no settings"},
      {"fill", "\"fill\" is not key=value"},
      {"fill=0.5,", "\"\" is not key=value"},
      {"speed=2", "unknown key \"speed\""},
      {"Fill=1", "unknown key \"Fill\""},
      {"fill=1,fill=0", "fill: given twice"},
      {"fill=", "fill: bad value \"\""},
      {"fill=1.5", "fill: bad value \"1.5\" (expected a number from 0 to 1)"},
      {"failure=-0.1", "failure: bad value"},
      {"latency=3601", "latency: bad value \"3601\" (expected seconds from 0 to 3600)"},
      {"init=nan", "init: bad value"},
      {"retry=inf", "retry: bad value"},
      {"rewarded=5s", "rewarded: bad value \"5s\""},
      {"seed=-1", "seed: bad value"},
      {"seed=1.5", "seed: bad value"},
      {"seed=18446744073709551616", "seed: bad value"},
      {"order=reward", "order: bad value \"reward\" (expected reward-first or close-first)"},
      {"close=auto", "close: bad value \"auto\" (expected button or timer)"},
  };
  for (const Case& c : cases) {
    const auto result = ParseAdSimulationSettings(c.list, AdCloseMode::Timer);
    EXPECT_FALSE(result.settings) << c.list;
    EXPECT_NE(result.error.find(c.named), std::string::npos) << c.list << " gave: " << result.error;
  }
}

// The JSON form keeps the rules of the list: keys it leaves out, such as latency here, stay at
// their defaults.
TEST(AdSimulationSettings, ASettingsFileIsAJsonObjectOfTheSameKeys) {
  const test_support::TempDir dir;
  dir.Write("ads.json", R"({"fill": 0.5, "order": "close-first", "seed": 7, "close": "button"})");
  const auto good = ParseAdSimulationSettings((dir / "ads.json").string(), AdCloseMode::Timer);
  ASSERT_TRUE(good.settings) << good.error;
  EXPECT_EQ(good.settings->fill, 0.5);
  EXPECT_EQ(good.settings->order, AdEventOrder::CloseFirst);
  EXPECT_EQ(good.settings->seed, 7u);
  EXPECT_EQ(good.settings->close, AdCloseMode::Button);
  EXPECT_EQ(good.settings->latency, 1.0);

  struct Case {
    const char* json;
    const char* named;
  };
  // Values must have the right JSON type: the string "0.5" is refused for fill although the number
  // 0.5 is in range. The message quotes the value as JSON, so a string keeps its quotes and a
  // number has none.
  const Case cases[] = {
      {"{\"fill\": 0.5", "not valid JSON"},         {"[1, 2]", "not a JSON object"},
      {R"({"speed": 1})", "unknown key \"speed\""}, {R"({"fill": "0.5"})", "fill: bad value \"0.5\""},
      {R"({"fill": 2})", "fill: bad value 2"},      {R"({"seed": -1})", "seed: bad value -1"},
      {R"({"seed": 2.5})", "seed: bad value 2.5"},  {R"({"order": 1})", "order: bad value 1"},
  };
  for (const Case& c : cases) {
    dir.Write("bad.json", c.json);
    const std::string file = (dir / "bad.json").string();
    const auto result = ParseAdSimulationSettings(file, AdCloseMode::Timer);
    EXPECT_FALSE(result.settings) << c.json;
    EXPECT_NE(result.error.find(c.named), std::string::npos) << c.json << " gave: " << result.error;
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with the path.
    EXPECT_EQ(result.error.rfind(file, 0), 0u) << "the message names the file: " << result.error;
  }
}

}  // namespace
