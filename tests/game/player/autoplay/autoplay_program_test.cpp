// The program played by its bot, as CI and a balance check start it.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/app/save/save_data_100.h"
#include "game/app/save/save_game_manager.h"
#include "tests/support/autoplay_output.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr const char* NOW = "2026-03-14T10:00:00+01:00";

struct ProgramRun {
  // Stays -1 unless the program ended by itself, so a crash matches neither of the expected codes
  // 0 and 2.
  int exitCode = -1;
  std::vector<std::string> lines;  // the standard output
};

ProgramRun Autoplay(const std::string& flags, const test_support::ProgramSetup& setup = {}) {
  const test_support::ProgramRun program = test_support::RunMoneyrun(
      fmt::format("--headless --autoplay --now {} --content {} {}", NOW, MONEYRUN_CONTENT_DIR, flags), setup);
  ProgramRun run;
  run.exitCode = program.exitCode;
  std::istringstream out(program.out);
  for (std::string line; std::getline(out, line);) run.lines.push_back(line);
  return run;
}

TEST(AutoplayProgramTest, ThreeLevelsPrintThreeSummaryLinesAndExitZero) {
  const ProgramRun run = Autoplay("--levels 3 --seed 5");
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), 3u);
  for (const std::string& line : run.lines) {
    EXPECT_THAT(line,
                testing::MatchesRegex(
                    "level [0-9]+: (goal|vehicle|failed), money [0-9]+, banked [0-9]+, gates [0-9]+, (no )?island, "
                    "items [0-9]+"));
  }
}

TEST(AutoplayProgramTest, TheSameSeedPlaysTheSameLevels) {
  const ProgramRun first = Autoplay("--levels 2 --seed 9 --gate seeded --revive no");
  const ProgramRun second = Autoplay("--levels 2 --seed 9 --gate seeded --revive no");
  EXPECT_EQ(first.exitCode, 0);
  // Compares whole lines, so level, outcome, money and gates must all repeat.
  EXPECT_EQ(first.lines, second.lines);
}

TEST(AutoplayProgramTest, OverTenLevelsEveryWonLevelBanksAndTheSavedCashGrewByWhatTheLinesSayWasBanked) {
  const test_support::TempDir data;
  // Not spending: bought items would take their prices out of the cash (the item test counts those).
  const ProgramRun run = Autoplay("--levels 10 --seed 7 --spend no", {.dataDir = data.Path()});
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), 10u);
  long long bankedSum = 0;
  for (const std::string& line : run.lines) {
    const std::optional<test_support::SummaryLine> summary = test_support::ParseSummaryLine(line);
    ASSERT_TRUE(summary) << line;
    const bool won = summary->outcome == "goal" || summary->outcome == "vehicle";
    if (won) {
      EXPECT_GT(summary->banked, 0) << line;
    } else {
      EXPECT_EQ(summary->banked, 0) << line;
    }
    bankedSum += summary->banked;
  }
  const std::optional<engine::DateTime> now = engine::DateTime::ParseIso8601(NOW);
  ASSERT_TRUE(now);
  const nlohmann::json file =
      nlohmann::json::parse(test_support::ReadWholeFile(data / SaveGameManager::FILE_NAME), nullptr, false);
  ASSERT_TRUE(file.is_object() && file.contains("SaveData100"));
  const SaveData100 start = SaveData100::New(*now);
  std::string why;
  const std::optional<SaveData100> saved = SaveData100::FromJson(file["SaveData100"], start, why);
  ASSERT_TRUE(saved) << why;
  EXPECT_EQ(saved->cash, start.cash + bankedSum);
}

TEST(AutoplayProgramTest, OverTenLevelsEveryLevelCarriesMoneyInAndTheGoodDoorsCarryClearlyMoreThanTheBadOnes) {
  long long carried[2] = {0, 0};
  int islands[2] = {0, 0};
  const char* policies[] = {"good", "bad"};
  for (int policy = 0; policy < 2; ++policy) {
    SCOPED_TRACE(policies[policy]);
    const ProgramRun run = Autoplay(std::string("--levels 10 --seed 7 --revive no --gate ") + policies[policy]);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 10u);
    for (const std::string& line : run.lines) {
      const std::optional<test_support::SummaryLine> summary = test_support::ParseSummaryLine(line);
      ASSERT_TRUE(summary) << line;
      // A lost level is played again: only the ended ones count.
      if (summary->outcome == "failed") continue;
      EXPECT_GT(summary->money, 0) << line;
      if (!summary->bonus) {  // a bonus level has no stock gate
        EXPECT_GT(summary->gates, 0) << line;
      }
      EXPECT_EQ(summary->island, summary->outcome == "vehicle") << line;
      carried[policy] += summary->money;
      if (summary->island) ++islands[policy];
    }
  }
  EXPECT_GT(carried[0], carried[1] * 5 / 4) << "good " << carried[0] << ", bad " << carried[1];
  // A well-played level with good picks is rich enough at the goal for the win vehicle; not every one is.
  EXPECT_GT(islands[0], 0);
  EXPECT_LT(islands[0], 10);
  EXPECT_EQ(islands[1], 0) << "bad picks never leave enough for the win vehicle";
}

TEST(AutoplayProgramTest, BadPicksAndHitsCanTakeTheMoneyToNothingAndTheLevelIsLost) {
  // Seed 3, level 4: the same track and draws; the good doors leave enough to ride to the island,
  // the bad ones leave so little that the track's losses empty the pile.
  const struct {
    const char* gate;
    const char* outcome;
  } cases[] = {{"good", "vehicle"}, {"bad", "failed"}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.gate);
    const ProgramRun run = Autoplay(std::string("--levels 4 --seed 3 --revive no --gate ") + expected.gate);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 4u);
    const std::optional<test_support::SummaryLine> fourth = test_support::ParseSummaryLine(run.lines[3]);
    ASSERT_TRUE(fourth) << run.lines[3];
    EXPECT_EQ(fourth->level, 4);
    EXPECT_EQ(fourth->outcome, expected.outcome) << run.lines[3];
    if (fourth->outcome == "failed") {
      EXPECT_EQ(fourth->money, 0);
    }
  }
}

TEST(AutoplayProgramTest, ABotFlagWithAWrongValueIsAUsageError) {
  EXPECT_EQ(Autoplay("--levels 1 --gate middle").exitCode, 2);
  EXPECT_EQ(Autoplay("--levels 1 --revive maybe").exitCode, 2);
  EXPECT_EQ(Autoplay("--levels 1 --videos never").exitCode, 2);
}

// How many log lines hold `text`.
int LinesWith(const std::string& log, const std::string& text) {
  int count = 0;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(text) != std::string::npos) ++count;
  }
  return count;
}

// The bot under the simulated ads: whatever they do, ten levels end (none stuck; seed 1 plays a
// bonus level right after its offer's video) with exit 0, and analytics.jsonl tells the same levels
// as the summary lines: started from "001", completed, failed, design events, each milestone once.
TEST(AutoplayProgramTest, TenLevelsEndUnderEveryAdSettingAndTheAnalyticsFileTellsTheLevels) {
  const struct {
    const char* ads;
    bool adsShown;  // interstitials at the paced points, rewarded videos for the multipliers
  } cases[] = {
      {"fill=1", true},
      {"fill=0", false},
      {"order=close-first", true},
      {"failure=0.3", true},
  };
  for (const auto& adCase : cases) {
    SCOPED_TRACE(adCase.ads);
    const test_support::TempDir data;
    const test_support::ProgramRun run = test_support::RunMoneyrun(
        fmt::format("--headless --autoplay --now {} --content {} --levels 10 --seed 1 --ads {}", NOW,
                    MONEYRUN_CONTENT_DIR, adCase.ads),
        {.dataDir = data.Path()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    int lines = 0, normalLevels = 0, won = 0, failed = 0;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) {
      const std::optional<test_support::SummaryLine> summary = test_support::ParseSummaryLine(line);
      ASSERT_TRUE(summary) << line;
      EXPECT_NE(summary->outcome, "stuck") << line;
      ++lines;
      if (summary->bonus) continue;
      ++normalLevels;
      if (summary->outcome == "failed") {
        ++failed;
      } else {
        ++won;
      }
    }
    EXPECT_EQ(lines, 10);  // a bonus level counts among the ten

    const int interstitials = LinesWith(run.err, "Ad simulation: Interstitial");
    const int videos = LinesWith(run.err, "Ad simulation: Rewarded video");
    if (adCase.adsShown) {
      EXPECT_GT(interstitials, 0);
      EXPECT_GT(videos, 0);
    } else {
      EXPECT_EQ(interstitials, 0);
      EXPECT_EQ(videos, 0);
    }

    std::vector<std::string> levelsStarted;
    int completed = 0, failedEvents = 0, designEvents = 0;
    std::map<std::string, int> milestones;
    std::istringstream analytics(test_support::ReadWholeFile(data / "analytics.jsonl"));
    for (std::string line; std::getline(analytics, line);) {
      const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
      ASSERT_TRUE(event.is_object()) << line;
      const std::string name = event.value("name", "");
      if (name == "level_started") levelsStarted.push_back(event.value("level", ""));
      if (name == "level_completed") ++completed;
      if (name == "level_failed") ++failedEvents;
      if (name == "design") ++designEvents;
      if (name == "attribution") ++milestones[event.value("event", "")];
    }
    ASSERT_FALSE(levelsStarted.empty());
    EXPECT_EQ(levelsStarted.front(), "001");
    EXPECT_EQ(static_cast<int>(levelsStarted.size()), normalLevels);
    EXPECT_EQ(completed, won);
    EXPECT_EQ(failedEvents, failed);
    EXPECT_GT(designEvents, 0);
    for (const auto& [milestone, count] : milestones) EXPECT_EQ(count, 1) << milestone;
    EXPECT_EQ(milestones.count("Level_achieved_5"), 1u);
    EXPECT_EQ(milestones.count("RV_watched_1"), adCase.adsShown ? 1u : 0u);
  }
}

}  // namespace
