#pragma once
// ChestRoomKey: one key icon of the chest room. Owned, its 3D key turns white
// and its picture's blue channel eases to 0.5 (a spent key's to 0) over 0.25 s,
// and a spent key's picture fades to SPENT_ALPHA.

#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/reflection.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/image.h"

class ChestRoomKey final : public engine::Component {
 public:
  static constexpr float COLOR_TWEEN = 0.25f;
  static constexpr float OWNED_BLUE = 0.5f;
  static constexpr float SPENT_ALPHA = 0.35f;

  static void Describe(engine::TypeBuilder<ChestRoomKey>& t);

  bool IsOwned() const { return isOwned; }
  void SetOwned(bool owned);

  engine::Ref<engine::Image> image;
  engine::Ref<engine::MeshRenderer> mesh;

 private:
  bool isOwned = false;
  engine::TweenHandle colorTween;
};
