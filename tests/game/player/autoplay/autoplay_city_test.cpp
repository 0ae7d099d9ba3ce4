// The bot in the city variant: over two launches on one data folder, twenty
// levels in all, it claims the city's income, unlocks and upgrades buildings,
// and the saved cash adds up to what its summary lines say.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/date_time.h"
#include "game/app/save/save_data_100.h"
#include "game/app/save/save_game_manager.h"
#include "tests/support/autoplay_output.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the real program headless and checks its printed totals against the save it leaves.
// Autoplay starts one launch and folds the summary lines of its output into a Tally. Both launches
// share a temporary folder, so the second goes on from the first one's save and their order
// matters. The save is read after both, and its cash and buildings must match the two tallies
// added together.
constexpr const char* NOW = "2026-03-14T10:00:00+01:00";
// Past the city's first claim period (12 hours from the first launch).
constexpr const char* NEXT_DAY = "2026-03-14T23:00:00+01:00";

struct Tally {
  int exitCode = -1;
  int lines = 0;
  long long banked = 0;
  long long claimed = 0;
  long long spent = 0;
  int unlocked = 0;
  int upgraded = 0;
};

Tally Autoplay(const char* now, int levels, const std::filesystem::path& data, const std::filesystem::path& remote) {
  const test_support::ProgramRun run = test_support::RunMoneyrun(
      fmt::format("--headless --autoplay --now {} --content {} --remote-config {} --levels {} --seed 7", now,
                  MONEYRUN_CONTENT_DIR, remote.string(), levels),
      {.dataDir = data});
  Tally tally;
  tally.exitCode = run.exitCode;
  EXPECT_EQ(run.exitCode, 0) << run.err;
  std::istringstream out(run.out);
  for (std::string line; std::getline(out, line);) {
    const std::optional<test_support::SummaryLine> summary = test_support::ParseSummaryLine(line);
    EXPECT_TRUE(summary && summary->city) << line;
    // A line that fails the check above is left out of every sum, so the caller's check on the
    // line count stops the test before incomplete sums are compared.
    if (!summary || !summary->city) continue;
    ++tally.lines;
    tally.banked += summary->banked;
    tally.claimed += summary->city->claimed;
    tally.spent += summary->city->spent;
    tally.unlocked += summary->city->unlocked;
    tally.upgraded += summary->city->upgraded;
  }
  return tally;
}

TEST(AutoplayCityTest, TwentyLevelsBuildTheCityAndTheCashAddsUpWithTheClaims) {
  const test_support::TempDir data;
  const std::filesystem::path remote = data / "remote.json";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // first launch reads it.
  std::ofstream(remote) << R"({"B_USE_CITY_BUILDER": true})";

  const Tally first = Autoplay(NOW, 12, data.Path(), remote);
  ASSERT_EQ(first.lines, 12);
  EXPECT_EQ(first.claimed, 0) << "nothing is due in the first period";
  EXPECT_GT(first.unlocked, 0);
  EXPECT_GT(first.spent, 0);

  const Tally second = Autoplay(NEXT_DAY, 8, data.Path(), remote);
  ASSERT_EQ(second.lines, 8);
  EXPECT_GT(second.claimed, 0) << "the income of the buildings bought in the first launch";
  EXPECT_GT(first.upgraded + second.upgraded, 0);

  // With exceptions off, a malformed file gives a discarded value, which is_object() below turns
  // into a plain test failure.
  const nlohmann::json file =
      nlohmann::json::parse(test_support::ReadWholeFile(data / SaveGameManager::FILE_NAME), nullptr, false);
  ASSERT_TRUE(file.is_object() && file.contains("SaveData100"));
  const SaveData100 start = SaveData100::New(*engine::DateTime::ParseIso8601(NOW));
  std::string why;
  const std::optional<SaveData100> saved = SaveData100::FromJson(file["SaveData100"], start, why);
  ASSERT_TRUE(saved) << why;
  // Claims are counted apart from banked money, so both are added. From a start of 0, banking 500
  // and 300, claiming 0 and 40 and spending 200 and 100 must leave 540.
  EXPECT_EQ(saved->cash,
            start.cash + first.banked + second.banked + first.claimed + second.claimed - first.spent - second.spent);
  // A missing city or building list counts as 0, which cannot match, since the first launch must
  // have unlocked something.
  const int buildings = static_cast<int>(
      file.value("CityMap", nlohmann::json::object()).value("buildings", nlohmann::json::object()).size());
  EXPECT_EQ(buildings, first.unlocked + second.unlocked) << "every unlock is in the saved city";
}

}  // namespace
