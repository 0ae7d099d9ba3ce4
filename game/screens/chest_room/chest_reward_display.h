#pragma once
// How a chest-room reward shows itself: by its flat icon or by an instance of
// its 3D icon, with its amount for money. Shared by the chests and the room's
// best-prize display.

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/meta/items/chest_reward_data.h"

namespace ChestRewardDisplay {

/// The canvas draws in screen space and holds no 3D model, so a reward that carries a flat
/// picture besides its 3D icon (an item's prize) shows the picture.
bool Uses3DIcon(const ChestRewardData& reward);

/// Shows the reward's icon: the flat image (3D root hidden) with its sprite and colour, or a
/// new instance of icon3d under the 3D root (flat image hidden), replacing the root's first
/// child and scaled by icon3dScaleFactor.
void ShowIcon(const ChestRewardData& reward, engine::Image* flat, engine::SceneObject* root3d);

/// Shows the amount in decimal on the text that matches the icon kind and hides the other.
void ShowAmount(const ChestRewardData& reward, engine::Text* flat, engine::Text* text3d);

}  // namespace ChestRewardDisplay
