// The board side of SegmentInvest. The stock board arrives with its own
// component; until then an investment segment has no board to make or show.
#include "game/track/stocks/segment_invest.h"

void SegmentInvest::CreateBoard() {}

void SegmentInvest::ShowBoard(const std::shared_ptr<StockData>& /*picked*/) {}
