#pragma once
// OnlyInWorlds: keeps its object only in the listed worlds.

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "game/run/worlds/world_data.h"

class OnlyInWorlds final : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<OnlyInWorlds>& t);

  /// True when `worlds` lists the authored world `world` stands for (its
  /// Source()), so a remote-reordered copy of a listed world matches. False for none.
  bool ExistsInWorld(const WorldData* world) const;

  std::vector<std::shared_ptr<WorldData>> worlds;
};
