#pragma once
// WorldCollection: the worlds in play order, the world of a level number and
// the bonus world. The remote world order ("2,1,3") reorders the looks while
// every position keeps its own segment list.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"
#include "game/run/worlds/world_data.h"

class WorldCollection final : public engine::Asset {
 public:
  using Worlds = std::vector<std::shared_ptr<WorldData>>;

  static constexpr int LEVELS_PER_WORLD = 5;

  static void Describe(engine::TypeBuilder<WorldCollection>& t);

  /// Checks the content: at least one world, a bonus world, every world with its
  /// path and island materials and non-empty strip and floor lists. Faults are logged.
  void OnLoaded() override;

  const Worlds& AuthoredWorlds() const { return worlds; }

  /// The worlds in the order of the remote world list (RemoteConfig; "default"
  /// without one).
  Worlds GetWorlds() const;
  /// The worlds in the given order: the authored list for "default" or text that
  /// is not a list, otherwise fresh copies in that order (see the header comment).
  Worlds GetWorlds(std::string_view order) const;

  /// The world of a level: ((levelNr - 1) / 5) modulo the number of worlds, the
  /// division truncating. None (logged) when the collection holds no worlds.
  std::shared_ptr<WorldData> GetWorld(int levelNr) const;
  std::shared_ptr<WorldData> GetWorld(int levelNr, std::string_view order) const;

  /// None (logged at load) when the content has no bonus world.
  std::shared_ptr<WorldData> GetBonusWorld() const { return bonusWorld; }

  Worlds worlds;
  std::shared_ptr<WorldData> bonusWorld;
};
