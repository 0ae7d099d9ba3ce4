#pragma once
// The generated players of the leaderboard: where a net worth stands, and the
// name of the player at a standing. A standing always gives the same name, in
// a run and across launches.

#include <cstdint>
#include <string>

namespace LeaderboardNames {

constexpr int BEST_STANDING = 5;
constexpr int WORST_STANDING = 30000;

/// The standing for a net worth: from the worst (no net worth) eased OutCubic to
/// the best at 100000.
int GetStanding(std::int64_t networth);

/// The name of the generated player at a standing. It draws from a generator of
/// its own seeded standing * 3, so it never re-seeds the game's shared one.
std::string GenerateName(int standing);

}  // namespace LeaderboardNames
