#include "game/track/stocks/stock_types.h"

void RegisterStockTypes() {}
