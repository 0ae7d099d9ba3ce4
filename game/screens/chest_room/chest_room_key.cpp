#include "game/screens/chest_room/chest_room_key.h"

#include "engine/tween/tweens.h"

void ChestRoomKey::Describe(engine::TypeBuilder<ChestRoomKey>& t) {
  t.Field<&ChestRoomKey::image>("image");
  t.Field<&ChestRoomKey::mesh>("mesh");
}

void ChestRoomKey::SetOwned(bool owned) {
  isOwned = owned;
  engine::Tweens& tweens = engine::Tweens::Of(GetRuntime());
  tweens.Kill(colorTween);
  if (mesh && mesh->material) mesh->material->color = owned ? engine::Color(1.0f) : engine::Color(0, 0, 0, 1);
  if (!image) return;
  // A spent key also fades back, so held and spent keys read apart whatever the picture's colour.
  image->SetAlpha(owned ? 1.0f : SPENT_ALPHA);
  colorTween = tweens.Value(image->color.b, owned ? OWNED_BLUE : 0.0f, COLOR_TWEEN,
                            [this](float blue) {
                              if (image) image->color.b = blue;
                            },
                            {.target = this});
}
