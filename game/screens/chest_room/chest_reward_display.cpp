/*
 * Puts a reward on either its flat or its 3D widgets; icon and amount both ask Uses3DIcon, so they
 * land on the same side, and a null widget is skipped.
 */
#include "game/screens/chest_room/chest_reward_display.h"

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/runtime.h"

namespace ChestRewardDisplay {

namespace {

// Null for an empty icon and for one that is not a Sprite; both leave the 3D icon eligible.
std::shared_ptr<engine::Sprite> SpriteOf(const ChestRewardData& reward) {
  return std::dynamic_pointer_cast<engine::Sprite>(reward.icon);
}

void Show(engine::Component* component, bool shown) {
  if (component) component->Owner().SetActive(shown);
}

}  // namespace

bool Uses3DIcon(const ChestRewardData& reward) { return reward.use3DIcon && !SpriteOf(reward); }

void ShowIcon(const ChestRewardData& reward, engine::Image* flat, engine::SceneObject* root3d) {
  const bool use3d = Uses3DIcon(reward);
  Show(flat, !use3d);
  if (root3d) root3d->SetActive(use3d);
  if (use3d && root3d) {
    engine::Runtime& runtime = root3d->GetRuntime();
    // Runs even when icon3d is null, so an earlier reward's model does not linger.
    if (!root3d->Children().empty()) runtime.Destroy(*root3d->Children().front());
    if (reward.icon3d) {
      engine::SceneObject& icon = runtime.Instantiate(*reward.icon3d, {.parent = root3d});
      engine::Transform& transform = icon.GetTransform();
      // Multiplies the model's own scale: 2 with a factor of 0.5 ends at 1.
      transform.SetLocalScale(transform.LocalScale() * reward.icon3dScaleFactor);
    }
  }
  if (!use3d && flat) {
    flat->sprite = SpriteOf(reward);
    flat->color = reward.color;
  }
}

void ShowAmount(const ChestRewardData& reward, engine::Text* flat, engine::Text* text3d) {
  const bool use3d = Uses3DIcon(reward);
  engine::Text* shown = use3d ? text3d : flat;
  Show(use3d ? flat : text3d, false);
  Show(shown, true);
  if (shown) shown->SetText(std::to_string(reward.amount));
}

}  // namespace ChestRewardDisplay
