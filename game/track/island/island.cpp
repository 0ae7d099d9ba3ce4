/*
 * Binds the island's two placement markers to their names in content.
 */
#include "game/track/island/island.h"

void Island::Describe(engine::TypeBuilder<Island>& t) {
  t.Field<&Island::spawnOffset>("spawnOffset");
  t.Field<&Island::playerSpawn>("playerSpawn");
}
