/*
 * Maps a net worth to a leaderboard place, and a place to a made-up name, from fixed constants and
 * tables alone. Neither function keeps state between calls, so rows can be refilled at any time
 * without their names changing.
 */
#include "game/screens/end_flow/leaderboard/leaderboard_names.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/random.h"

namespace LeaderboardNames {

namespace {

constexpr float FULL_NETWORTH = 100000.0f;
constexpr float SUFFIX_CHANCE = 0.3f;
constexpr float UNDERSCORE_CHANCE = 0.3f;

constexpr std::array<std::string_view, 44> MAIN_NAMES = {
    "Nova",      "Blitz",   "CashKing", "Zed",     "Moonwalker", "Pixel",  "Tigress", "Dynamo", "Vortex",
    "Luna",      "Goldie",  "Rex",      "Stacker", "Maverick",   "Jinx",   "Turbo",   "Sable",  "Echo",
    "Boss_Lady", "Falcon",  "Ziggy",    "Ruby",    "Quasar",     "Hawk",   "Mint",    "Jetset", "Cobalt",
    "Ace",       "Blaze",   "Skye",     "Titan",   "Gem4",       "Nimbus", "Rocket",  "Vega",   "Drift",
    "Big_Tuna",  "Coins4U", "Nyx",      "Orbit",   "Sprinter",   "Penny",  "kiwi",    "Rally"};

constexpr std::array<std::string_view, 15> POST_NAMES = {"7",  "42",  "99", "123", "3", "88", "512", "x9",
                                                         "XD", "Pro", "GG", "Jr",  "z", "_x", "TV"};

}  // namespace

// The cubic ease climbs fast at first, so early money gains the most places: 50000 gives t = 0.5,
// eased = 0.875 and standing 3754. The clamp holds negative amounts at 30000 and amounts above
// 100000 at 5.
int GetStanding(std::int64_t networth) {
  const float t = std::clamp(static_cast<float>(networth) / FULL_NETWORTH, 0.0f, 1.0f);
  const float eased = (t - 1.0f) * (t - 1.0f) * (t - 1.0f) + 1.0f;
  const float standing = WORST_STANDING + (BEST_STANDING - WORST_STANDING) * eased;
  return static_cast<int>(std::nearbyint(standing));
}

std::string GenerateName(int standing) {
  // Widened to 64 bits before the multiplication, so a large standing cannot overflow int.
  engine::Random random(static_cast<std::uint64_t>(static_cast<std::int64_t>(standing) * 3));
  std::string name(MAIN_NAMES[random.Range(0, static_cast<int>(MAIN_NAMES.size()))]);
  // The draws come in a fixed order from the seeded generator, so adding or reordering a draw or a
  // table entry can rename existing standings. About 30% of names get a suffix, and about 30% of
  // those an underscore before it.
  if (random.Value() >= SUFFIX_CHANCE) return name;
  if (random.Value() < UNDERSCORE_CHANCE) name += '_';
  name += POST_NAMES[random.Range(0, static_cast<int>(POST_NAMES.size()))];
  return name;
}

}  // namespace LeaderboardNames
