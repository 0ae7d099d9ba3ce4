/*
 * Registers the component types of the boards and the invest overlay with the engine's type
 * registry in one call; a new board component needs its own Add here before content can name it.
 */
#include "game/track/boards/board_types.h"

#include "engine/scene/reflection.h"
#include "game/track/boards/board_choice_value.h"
#include "game/track/boards/board_popularity.h"
#include "game/track/boards/board_result.h"
#include "game/track/boards/board_stock.h"
#include "game/track/boards/invest_overlay.h"
#include "game/track/boards/pump_tween.h"

void RegisterBoardTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<BoardResult>();
  registry.Add<BoardChoiceValue>();
  registry.Add<PumpTween>();
  registry.Add<BoardStock>();
  registry.Add<BoardPopularity>();
  registry.Add<InvestOverlay>();
}
