// The leaderboard: the standing a net worth earns, the generated rows around
// the player, and the generated names, which follow from the standing alone
// and leave the game's shared generator as it was.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/runtime.h"
#include "engine/ui/text.h"
#include "game/screens/end_flow/leaderboard/game_done_leaderboard.h"
#include "game/screens/end_flow/leaderboard/leaderboard_names.h"
#include "game/screens/end_flow/leaderboard/leaderboard_player.h"

namespace {

// Follows a net worth to its standing, the standing to the eight rows around it, and a row's
// standing to its name. The row tests use a fixture that builds a bare board by hand instead of
// loading one. The name tests reseed the runtime's shared random generator to show that names
// neither depend on it nor disturb it.
TEST(LeaderboardStanding, EasesOutCubicFromTheWorstToTheBestAtAHundredThousand) {
  struct Case {
    std::int64_t networth;
    int standing;
  };
  // At 50000 the remaining half, cubed, is 0.125, so the standing is 5 + 29995 x 0.125 = 3754.4,
  // given as 3754. Below zero and above 100000 the result stays at the ends.
  for (const Case& c : {Case{0, 30000}, Case{1000, 29109}, Case{10000, 21871}, Case{50000, 3754}, Case{97447, 5},
                        Case{200000, 5}, Case{-500, 30000}, Case{INT64_MAX, 5}}) {
    EXPECT_EQ(LeaderboardNames::GetStanding(c.networth), c.standing) << c.networth;
  }
}

struct LeaderboardRows : testing::Test {
  LeaderboardRows() {
    engine::SceneObject& object = runtime.CreateObject("Leaderboard");
    board = &object.AddComponent<GameDoneLeaderboard>();
    for (int i = 0; i < 8; ++i) {
      engine::SceneObject& rowObject = runtime.CreateChild(object, "Row");
      LeaderboardPlayer& row = rowObject.AddComponent<LeaderboardPlayer>();
      row.gamerTag = &runtime.CreateChild(rowObject, "Tag").AddComponent<engine::Text>();
      row.standing = &runtime.CreateChild(rowObject, "Standing").AddComponent<engine::Text>();
      board->otherPlayers.emplace_back(&row);
    }
  }

  std::vector<int> Standings() const {
    std::vector<int> standings;
    for (const auto& row : board->otherPlayers) standings.push_back(row->CachedStanding());
    return standings;
  }

  engine::Runtime runtime;
  GameDoneLeaderboard* board = nullptr;
};

TEST_F(LeaderboardRows, SurroundThePlayersStandingAndSkipIt) {
  struct Case {
    std::int64_t networth;
    std::vector<int> standings;
  };
  // Four rows stand above the player and four below. The best standing of 5 puts the first row at
  // 5 - 4 = 1, while rows under the worst run past 30000.
  for (const Case& c :
       {Case{0, {29996, 29997, 29998, 29999, 30001, 30002, 30003, 30004}},
        Case{50000, {3750, 3751, 3752, 3753, 3755, 3756, 3757, 3758}}, Case{200000, {1, 2, 3, 4, 6, 7, 8, 9}}}) {
    board->SetOtherPlayersInfo(LeaderboardNames::GetStanding(c.networth));
    EXPECT_EQ(Standings(), c.standings) << c.networth;
  }
  // Reads the rows the last case left behind, so the case with standing 5 must stay last.
  EXPECT_EQ(board->otherPlayers.front()->standing->text, "#1");
}

TEST_F(LeaderboardRows, ShowTheGeneratedNameOfEachStanding) {
  board->SetOtherPlayersInfo(1000);
  std::set<std::string> names;
  for (const auto& row : board->otherPlayers) {
    EXPECT_EQ(row->gamerTag->text, LeaderboardNames::GenerateName(row->CachedStanding()));
    names.insert(row->gamerTag->text);
  }
  // The set drops duplicates, so up to three repeats among the eight rows still pass.
  EXPECT_GT(names.size(), 4u);  // the names differ from row to row
}

TEST(LeaderboardNames, AStandingAlwaysGivesTheSameName) {
  engine::Runtime runtime;
  for (int standing : {1, 5, 1000, 29999, 30004}) {
    const std::string name = LeaderboardNames::GenerateName(standing);
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), 12u + 1u + 4u) << name;
    // A name drawn from the shared generator would be likely to change after this reseeding.
    runtime.GetRandom().Seed(99);
    EXPECT_EQ(LeaderboardNames::GenerateName(standing), name) << standing;
  }
}

TEST(LeaderboardNames, LeaveTheSharedGeneratorUntouched) {
  engine::Runtime runtime;
  engine::Random& shared = runtime.GetRandom();
  shared.Seed(7);
  const float first = shared.Value();
  // Back at the same seed, the next value equals the first only if naming 49 standings leaves the
  // generator's state alone.
  shared.Seed(7);
  for (int standing = 1; standing < 50; ++standing) LeaderboardNames::GenerateName(standing);
  EXPECT_EQ(shared.Value(), first);
}

}  // namespace
