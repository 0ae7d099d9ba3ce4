/*
 * Forwards every draw to the global generator, so the room shares one random sequence with its
 * other users.
 */
#include "game/screens/chest_room/chest_room_random.h"

#include "game/framework/utils/global_random.h"

float GlobalChestRoomRandom::Value() { return PelkoBase::GlobalRandom().Value(); }

float GlobalChestRoomRandom::Range(float min, float max) { return PelkoBase::GlobalRandom().Range(min, max); }

int GlobalChestRoomRandom::Range(int min, int max) { return PelkoBase::GlobalRandom().Range(min, max); }
