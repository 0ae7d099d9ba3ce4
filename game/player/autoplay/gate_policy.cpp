/*
 * Turns a policy name into a GatePolicy, the policy and the two stocks of a gate into a side, and
 * the side into an offset to steer to. It keeps no state beyond the fixed list of names.
 */
#include "game/player/autoplay/gate_policy.h"

#include "game/app/main/stock_data.h"
#include "game/framework/utils/seeded_random.h"

const std::vector<std::string>& GatePolicyNames() {
  // The default first: the command line takes the first name when none is given.
  static const std::vector<std::string> names = {"good", "left", "right", "bad", "seeded"};
  return names;
}

std::optional<GatePolicy> ParseGatePolicy(std::string_view name) {
  if (name == "good") return GatePolicy::Good;
  if (name == "left") return GatePolicy::Left;
  if (name == "right") return GatePolicy::Right;
  if (name == "bad") return GatePolicy::Bad;
  if (name == "seeded") return GatePolicy::Seeded;
  return std::nullopt;
}

float ExpectedChange(const StockData* stock) {
  if (!stock) return 0.0f;
  // A range of -10 to 30 gives 10.
  return (stock->percentChange.min + stock->percentChange.max) * 0.5f;
}

GateSide ChooseGateSide(GatePolicy policy, const StockData* left, const StockData* right,
                        PelkoBase::SeededRandom* random) {
  switch (policy) {
    case GatePolicy::Left:
      return GateSide::Left;
    case GatePolicy::Right:
      return GateSide::Right;
    case GatePolicy::Good:
      // A missing stock counts as 0, so an empty left door loses to a right door averaging 10 but
      // beats one averaging -5.
      return ExpectedChange(right) > ExpectedChange(left) ? GateSide::Right : GateSide::Left;
    case GatePolicy::Bad:
      return ExpectedChange(right) < ExpectedChange(left) ? GateSide::Right : GateSide::Left;
    case GatePolicy::Seeded:
      return random && random->Next(2) == 1 ? GateSide::Right : GateSide::Left;
  }
  return GateSide::Left;
}

float GateSideOffset(GateSide side, float maxX) {
  // With a maxX of 3 the doors are at -1.5 and 1.5, clear of 0, which a gate reads as left.
  const float inside = maxX * 0.5f;
  return side == GateSide::Left ? -inside : inside;
}
