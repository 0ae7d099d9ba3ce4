/*
 * Puts the world's island material on the platform's listed renderers.
 */
#include "game/track/island/island_platform.h"

void IslandPlatform::Describe(engine::TypeBuilder<IslandPlatform>& t) {
  t.Field<&IslandPlatform::renderers>("renderers");
}

void IslandPlatform::Init(const WorldData& data) {
  if (!data.islandMaterial) return;
  for (const engine::Ref<engine::MeshRenderer>& renderer : renderers) {
    // Empty entries in the list are skipped, so the others still get the material.
    if (renderer) renderer->material = data.islandMaterial;
  }
}
