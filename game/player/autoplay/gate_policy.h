#pragma once
// How the autoplay bot picks the door of a stock gate. A gate reads the side
// from the runner's sideways offset: negative or 0 is the left door.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StockData;

namespace PelkoBase {
class SeededRandom;
}  // namespace PelkoBase

enum class GateSide { Left, Right };

enum class GatePolicy {
  Left,
  Right,
  Good,    // the door whose stock is expected to gain more
  Bad,     // the other one
  Seeded,  // a coin toss of the bot's own seeded generator
};

/// The names the command line takes, in the order of the enum; "good" is the default.
const std::vector<std::string>& GatePolicyNames();
/// None for a name that is not one of GatePolicyNames().
std::optional<GatePolicy> ParseGatePolicy(std::string_view name);

/// The expected change of a stock: the middle of its percent range; 0 without one.
float ExpectedChange(const StockData* stock);

/// The door the policy picks. Good and Bad compare the doors' expected changes
/// (a tie, or a missing stock, goes left); Seeded draws from `random`, left
/// without one.
GateSide ChooseGateSide(GatePolicy policy, const StockData* left, const StockData* right,
                        PelkoBase::SeededRandom* random);

/// The sideways offset the bot steers to for a door: well inside it.
float GateSideOffset(GateSide side, float maxX);
