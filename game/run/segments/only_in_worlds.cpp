/*
 * Matches worlds by the address of their source, so two separate assets with equal contents still
 * count as different worlds.
 */
#include "game/run/segments/only_in_worlds.h"

#include <algorithm>

void OnlyInWorlds::Describe(engine::TypeBuilder<OnlyInWorlds>& t) { t.Field<&OnlyInWorlds::worlds>("worlds"); }

bool OnlyInWorlds::ExistsInWorld(const WorldData* world) const {
  if (!world) return false;
  const WorldData* source = &world->Source();
  // Empty entries are skipped, and an empty list matches no world.
  return std::any_of(worlds.begin(), worlds.end(), [source](const std::shared_ptr<WorldData>& listed) {
    return listed && &listed->Source() == source;
  });
}
