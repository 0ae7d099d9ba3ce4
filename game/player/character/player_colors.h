#pragma once
// PlayerColors: the character's colour textures. ColorCharacter gives every
// renderer of a character that wears the player material the first colour.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/asset.h"
#include "engine/scene/reflection.h"

class Character;

class PlayerColors final : public engine::Asset {
 public:
  static void Describe(engine::TypeBuilder<PlayerColors>& t) {
    t.Field<&PlayerColors::playerMaterial>("playerMaterial");
    t.Field<&PlayerColors::colors>("colors");
  }

  std::shared_ptr<engine::Material> playerMaterial;
  std::vector<std::string> colors;  // texture paths

  /// Every mesh renderer under the character (inactive ones included) whose
  /// material has the player material's texture gets its own copy of that
  /// material with colors[0] as texture. Nothing without a colour or material.
  void ColorCharacter(Character& character) const;
};
