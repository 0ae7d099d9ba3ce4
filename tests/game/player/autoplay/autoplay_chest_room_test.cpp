// The chest room end to end: a save holding three keys, or keys picked up on
// the track, play levels with the bot; the end of the level with the third key
// opens the chest room, the bot opens a chest per key and leaves, and the file
// keeps the prizes and the spent keys.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "game/app/save/save_game_manager.h"
#include "tests/support/autoplay_output.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr const char* NOW = "2026-03-14T10:00:00+01:00";
constexpr long long START_CASH = 1000;
// The smallest money a shipped chest holds.
constexpr long long SMALLEST_CHEST = 50;

nlohmann::json SavedRecord(const std::filesystem::path& data) {
  const nlohmann::json file =
      nlohmann::json::parse(test_support::ReadWholeFile(data / SaveGameManager::FILE_NAME), nullptr, false);
  return file.is_object() ? file.value("SaveData100", nlohmann::json::object()) : nlohmann::json::object();
}

struct Played {
  test_support::SummaryLine summary;
  nlohmann::json record;  // the saved game afterwards
};

/// `levels` levels from `level` of an earlier launch holding `keys` keys, played by the bot with
/// one seed and the spending policy; the summary is the last level's, its `banked` the sum of them all.
std::optional<Played> Play(int level, int keys, int levels = 1, const char* spend = "no") {
  const test_support::TempDir data;
  std::ofstream(data / SaveGameManager::FILE_NAME)
      << nlohmann::json{{"SaveData100",
                         {{"level", level}, {"cash", START_CASH}, {"networth", START_CASH}, {"chestRoomKeys", keys}}}}
             .dump();
  const test_support::ProgramRun run = test_support::RunMoneyrun(
      fmt::format("--headless --autoplay --now {} --content {} --levels {} --seed 3 --spend {}", NOW,
                  MONEYRUN_CONTENT_DIR, levels, spend),
      {.dataDir = data.Path()});
  EXPECT_EQ(run.exitCode, 0) << run.out;
  std::istringstream out(run.out);
  std::optional<test_support::SummaryLine> summary;
  long long banked = 0;
  for (std::string line; std::getline(out, line);) {
    summary = test_support::ParseSummaryLine(line);
    EXPECT_TRUE(summary) << line;
    if (!summary) return std::nullopt;
    EXPECT_TRUE(summary->outcome == "goal" || summary->outcome == "vehicle") << line;
    banked += summary->banked;
  }
  EXPECT_TRUE(summary) << run.out;
  if (!summary) return std::nullopt;
  summary->banked = banked;
  return Played{*summary, SavedRecord(data.Path())};
}

std::optional<Played> PlayLevelFour(int keys) { return Play(4, keys); }

// Three keys held from the start: no more are picked up, and the level plays as it does without
// keys up to its end, so the difference in what it banked is what the chests paid.
TEST(AutoplayChestRoomTest, ThreeKeysOpenTheChestRoomAndItsPrizesAreBanked) {
  const std::optional<Played> without = PlayLevelFour(0);
  const std::optional<Played> with = PlayLevelFour(3);
  ASSERT_TRUE(without && with);
  EXPECT_EQ(with->record.value("chestRoomKeys", -1), 0);
  EXPECT_EQ(with->record.value("cash", 0LL), START_CASH + with->summary.banked);
  const bool itemWon = with->record.value("items", nlohmann::json::array()).size() >
                       without->record.value("items", nlohmann::json::array()).size();
  EXPECT_GE(with->summary.banked - without->summary.banked, (itemWon ? 2 : 3) * SMALLEST_CHEST);
}

// From level 3 (seed 3, buying what it can) the bot picks up two keys on the way to level 8; the
// third, on level 9, opens the room at that level's end, which spends all three.
TEST(AutoplayChestRoomTest, KeysPickedOnTheTrackOpenTheRoomWithTheThird) {
  const std::optional<Played> twoKeys = Play(3, 0, 7, "yes");
  ASSERT_TRUE(twoKeys);
  ASSERT_EQ(twoKeys->summary.level, 8);
  ASSERT_EQ(twoKeys->record.value("chestRoomKeys", -1), 2) << "two keys picked on the way";
  const std::optional<Played> third = Play(3, 0, 8, "yes");
  ASSERT_TRUE(third);
  EXPECT_EQ(third->summary.level, 9);
  EXPECT_EQ(third->record.value("chestRoomKeys", -1), 0) << "the third key opened the room";
}

}  // namespace
