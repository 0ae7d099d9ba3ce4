/*
 * Deactivates the collected object instead of destroying it; the player is not needed here.
 */
#include "game/track/pickups/pickup.h"

#include "engine/scene/scene_object.h"

void Pickup::OnPickUp(PlayerBase& /*player*/) { Owner().SetActive(false); }
