/*
 * Recolours a character by giving its matching renderers new materials, leaving the shared asset
 * untouched.
 */
#include "game/player/character/player_colors.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/player/character/character.h"

void PlayerColors::ColorCharacter(Character& character) const {
  if (colors.empty() || !playerMaterial) return;
  std::vector<engine::MeshRenderer*> renderers;
  character.Owner().GetComponentsInChildren(renderers, true);
  for (engine::MeshRenderer* renderer : renderers) {
    // Matching goes by texture path, not by material identity, so copies match too.
    if (!renderer->material || renderer->material->texturePath != playerMaterial->texturePath) continue;
    // Changing the material in place would recolour everything else that shares it.
    auto own = std::make_shared<engine::Material>(*renderer->material);
    own->texturePath = colors.front();
    renderer->material = std::move(own);
  }
}
