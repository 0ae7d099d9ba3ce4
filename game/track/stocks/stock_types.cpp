/*
 * Adds the stock pair, list, catalogue, segment and door types to the engine's registry; run it
 * before loading content that names them.
 */
#include "game/track/stocks/stock_types.h"

#include "engine/scene/reflection.h"
#include "game/track/stocks/gate_part.h"
#include "game/track/stocks/segment_invest.h"
#include "game/track/stocks/stock_manager.h"
#include "game/track/stocks/stock_pairs.h"

void RegisterStockTypes() {
  engine::TypeRegistry& registry = engine::Registry();
  registry.Add<StockPair>();
  registry.Add<StockPairs>();
  registry.Add<StockManager>();
  registry.Add<SegmentInvest>();
  registry.Add<GatePart>();
}
