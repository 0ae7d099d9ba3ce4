#pragma once
// ItemIsland: an island that shows item instances (the level's Island). The
// island overlay reaches the instances through it from the shown island:
//
//   if (auto* island = dynamic_cast<ItemIsland*>(ShownIsland::Of(runtime).Get())) ...

#include <vector>

#include "engine/core/ref.h"
#include "game/meta/items/shown_island.h"

class BuyableItemInstance;

class ItemIsland : public IslandFocus {
 public:
  /// The item instances found under the island at creation; an entry reads as none once destroyed.
  virtual const std::vector<engine::Ref<BuyableItemInstance>>& Items() const = 0;

 protected:
  ~ItemIsland() = default;
};
