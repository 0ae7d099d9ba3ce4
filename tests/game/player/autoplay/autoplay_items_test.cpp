// The bot spends its cash on the end-of-level item offers: from a fresh data
// folder it buys items, pays what they cost, and a later launch on the same
// folder still owns them.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/date_time.h"
#include "game/app/save/save_data_100.h"
#include "game/app/save/save_game_manager.h"
#include "tests/support/autoplay_output.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr const char* NOW = "2026-03-14T10:00:00+01:00";

struct Played {
  int exitCode = -1;
  int lines = 0;
  int items = 0;  // bought, as the summary lines count them
  long long banked = 0;
};

Played Autoplay(const std::string& flags, const std::filesystem::path& data) {
  const test_support::ProgramRun run = test_support::RunMoneyrun(
      fmt::format("--headless --autoplay --now {} --content {} {}", NOW, MONEYRUN_CONTENT_DIR, flags),
      {.dataDir = data});
  Played played;
  played.exitCode = run.exitCode;
  std::istringstream out(run.out);
  for (std::string line; std::getline(out, line);) {
    const std::optional<test_support::SummaryLine> summary = test_support::ParseSummaryLine(line);
    EXPECT_TRUE(summary) << line;
    if (!summary) continue;
    ++played.lines;
    played.items += summary->items;
    played.banked += summary->banked;
  }
  return played;
}

nlohmann::json SavedRecord(const std::filesystem::path& data) {
  const nlohmann::json file =
      nlohmann::json::parse(test_support::ReadWholeFile(data / SaveGameManager::FILE_NAME), nullptr, false);
  EXPECT_TRUE(file.is_object() && file.contains("SaveData100"));
  return file.is_object() ? file.value("SaveData100", nlohmann::json::object()) : nlohmann::json::object();
}

std::set<std::string> OwnedIds(const nlohmann::json& record) {
  std::set<std::string> ids;
  for (const nlohmann::json& slot : record.value("items", nlohmann::json::array()))
    ids.insert(slot.value("itemId", ""));
  return ids;
}

/// The shipped catalogue's prices by item id (the remote price multiplier is 1 by default, and every
/// shipped price is a multiple of 100).
std::map<std::string, long long> ShippedPrices() {
  std::map<std::string, long long> prices;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(MONEYRUN_CONTENT_DIR) / "Resources/Meta/Items")) {
    const nlohmann::json item = nlohmann::json::parse(test_support::ReadWholeFile(entry.path()), nullptr, false);
    const nlohmann::json fields = item.value("fields", nlohmann::json::object());
    prices[fields.value("internalId", "")] = fields.value("price", 0);
  }
  return prices;
}

TEST(AutoplayItemsTest, TheBotBuysItemsAtTheOffersAndALaterLaunchStillOwnsThem) {
  const test_support::TempDir data;
  // Levels 2 to 5 end with an offer: the cheapest item is within reach by then.
  const Played first = Autoplay("--levels 6 --seed 7 --spend yes --videos no", data.Path());
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.lines, 6);
  EXPECT_GE(first.items, 1) << "no item bought";

  const nlohmann::json afterFirst = SavedRecord(data.Path());
  const std::set<std::string> owned = OwnedIds(afterFirst);
  EXPECT_EQ(static_cast<int>(owned.size()), first.items) << "each bought item is in the save once";
  const std::map<std::string, long long> prices = ShippedPrices();
  long long spent = 0;
  for (const std::string& id : owned) {
    ASSERT_TRUE(prices.count(id)) << id;
    spent += prices.at(id);
  }
  const std::optional<engine::DateTime> now = engine::DateTime::ParseIso8601(NOW);
  ASSERT_TRUE(now);
  EXPECT_EQ(afterFirst.value("cash", -1LL), SaveData100::New(*now).cash + first.banked - spent)
      << "each item was charged its price";

  // A later launch that buys nothing still owns what the first one bought.
  const Played second = Autoplay("--levels 2 --seed 8 --spend no --videos no", data.Path());
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.items, 0);
  EXPECT_EQ(OwnedIds(SavedRecord(data.Path())), owned);
}

}  // namespace
