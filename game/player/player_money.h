#pragma once
// PlayerMoney: the money the runner carries, a component on the runner's
// object. Gains and losses go to the shared earnings value and the money pile
// and show on the pickup feedback; losses and investment results never take
// the money below 0. It remembers what took money last (what a runner that goes
// bankrupt dies of) and whether the outfit may drop at once (after an
// investment result) or waits for the pile to shrink (after any loss).
//
// It holds no money until the runner hands it its parts (Player::Awake).

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/framework/core/value_assets.h"
#include "game/run/players/update_method.h"

class MoneyPile;
class MoneyPickupFeedback;
class PlayerInvestFeedback;

class PlayerMoney final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<PlayerMoney>& /*t*/) {}

  /// Where the money shows, handed over by the runner; any may be none.
  struct Parts {
    std::shared_ptr<PelkoBase::FloatValue> earnings;
    engine::Ref<MoneyPile> pile;
    engine::Ref<MoneyPickupFeedback> pickupFeedback;
    engine::Ref<PlayerInvestFeedback> investFeedback;
  };
  void Attach(Parts parts);

  /// The money carried; 0 without an earnings value.
  float Money() const;
  /// Sets the money (the pile follows by the method), without feedback.
  void Set(float wealth, UpdateMethod method);
  void Gain(int amount, UpdateMethod method);
  /// Loses amount under id, never below 0.
  void Lose(int amount, const std::string& id, UpdateMethod method);
  /// A negative value is a loss of -value under id; otherwise a gain.
  void TakePrize(int value, const std::string& id, UpdateMethod method);
  /// Money times (1 + percent / 100), never below 0.
  void ApplyInvestOutcome(float percent);

  /// What took money last; empty before any loss.
  const std::string& LastLossId() const { return lastLossId; }
  /// True from an investment result until the next loss.
  bool InstantDowngrade() const { return instantDowngrade; }

 private:
  Parts parts;
  std::string lastLossId;
  bool instantDowngrade = false;
};
