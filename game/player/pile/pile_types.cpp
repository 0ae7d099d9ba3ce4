/*
 * Adds the component types of the pile and its feedback to the shared type registry; PileLayerSize
 * is not among them, being a plain struct that MoneyPile holds by value.
 */
#include "game/player/pile/pile_types.h"

#include "engine/scene/reflection.h"
#include "game/player/pile/money_effect.h"
#include "game/player/pile/money_pickup_feedback.h"
#include "game/player/pile/money_pile.h"
#include "game/player/pile/money_player.h"
#include "game/player/pile/pickup_feedback_animator.h"
#include "game/player/pile/player_invest_feedback.h"

void RegisterPileTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<MoneyPile>();
  registry.Add<MoneyPlayer>();
  registry.Add<MoneyEffect>();
  registry.Add<PickupFeedbackAnimator>();
  registry.Add<MoneyPickupFeedback>();
  registry.Add<PlayerInvestFeedback>();
}
