#pragma once
// SpriteRenderer: draws a sprite as a quad in its object's x-y plane, seen from
// both sides, sized by the sprite's pixels per unit and placed by its pivot.
// Without a material it is drawn unlit and alpha blended.

#include <memory>

#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer final : public Renderable {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& t);

  std::shared_ptr<Sprite> sprite;
  Color color{1.0f};
  bool flipX = false;
  bool flipY = false;
  std::shared_ptr<Material> material;  // optional

  void Collect(RenderQueue& queue) const override;
};

}  // namespace engine
