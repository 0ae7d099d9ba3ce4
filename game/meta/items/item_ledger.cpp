/*
 * Checks the remote price multiplier at each read and falls back to the default, remembering the
 * last bad value to limit warnings.
 */
#include "game/meta/items/item_ledger.h"

#include <bit>
#include <cmath>

#include "engine/core/log.h"

float ItemLedger::PriceMultiplier() const {
  const float remote = RemoteItemPriceMultiplier();
  if (std::isfinite(remote) && remote >= 0.0f) {
    // Forgetting the old value here means the same bad value warns again if it returns after a
    // usable one.
    warnedMultiplier.reset();
    return remote;
  }
  // Compared by bits: NaN never equals itself.
  if (!warnedMultiplier || std::bit_cast<std::uint32_t>(*warnedMultiplier) != std::bit_cast<std::uint32_t>(remote)) {
    engine::Log::Warning("[MetaData]: the remote item price multiplier {} is not usable; prices use {}", remote,
                         DEFAULT_PRICE_MULTIPLIER);
    warnedMultiplier = remote;
  }
  return DEFAULT_PRICE_MULTIPLIER;
}
